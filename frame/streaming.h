// When a call writes its destination past the cache.
//
// A streaming store bypasses the cache, so that a destination larger than it does not evict the caller's working set.
// It changes how bytes reach memory, never which bytes. A call that streams has a policy: an estimate of what it
// writes, in a unit of its own (pixels, bytes, floats), that must reach a threshold, and the alignment that its
// streaming stores need. A call that streamed issues one StoreFence before it returns, so that its caller sees every
// byte; a kernel that streams only some rows fences only if one did.
#pragma once

#include <cstdint>
#include <optional>

namespace kroqw {

// Streams from an estimate of kFewest on, where the addresses of the streaming stores are aligned; with a kFewest of
// 0, at any size.
template <int64_t kFewest>
struct StreamsFrom {
  static constexpr bool Applies(int64_t estimate, bool aligned = true) {
    return aligned && (kFewest == 0 || estimate >= kFewest);
  }

  // A call that also measures the cache asks for `share()`, the part of the cache that it must not fill in the
  // estimate's unit, only once the rest holds, so that small calls never ask the processor. A share that cannot be
  // determined (nullopt) never streams.
  template <class Share>
  static bool Applies(int64_t estimate, bool aligned, Share share) {
    if (!Applies(estimate, aligned)) return false;
    const std::optional<int64_t> bound = share();
    return bound.has_value() && estimate >= *bound;
  }
};

// Rows that stream wherever their stores are aligned, however small the image.
using StreamsAlignedRows = StreamsFrom<0>;

}  // namespace kroqw
