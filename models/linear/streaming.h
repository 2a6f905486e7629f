// The walk between 16-bit pixels and 32-bit planes, which writes aligned rows past the cache.
#pragma once

#include "frame/streaming.h"
#include "frame/ways.h"

namespace kroqw::models::linear {
namespace streaming {

template <class T>
inline bool StartsAligned(const PlanarRow<T, 3>& row) {
  return std::ranges::all_of(row.planes, IsAligned);
}
inline bool StartsAligned(const auto& row) { return IsAligned(row.samples); }

template <class Way>
KROQW_FLATTEN void WalkAlignedRows(auto src, auto dst, ImageSize size, auto kernel) {
  bool streamed = false;
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    const auto from = src.Row(y);
    auto to = dst.Row(y);
    if (StreamsAlignedRows::Applies(size.width, size.width % 8 == 0 && StartsAligned(from) && StartsAligned(to))) {
      WalkRow<Way>(from, StreamedRow<decltype(to)>{to}, size.width, kernel);
      streamed = true;
    } else {
      WalkRow<Way>(from, to, size.width, kernel);
    }
  }
  if (streamed) StoreFence();
}

}  // namespace streaming

// Walk, with streaming stores in the rows that are whole vectors on both sides.
template <class Way>
inline Status WalkStreaming(const auto& src, const auto& dst, ImageSize size, const auto& kernel, Checks checks = {}) {
  if (const Status error = CheckArguments(checks, size, src, dst)) return error;
  streaming::WalkAlignedRows<Way>(src, dst, size, kernel);
  return StatusOk;
}

}  // namespace kroqw::models::linear
