// The walk between 16-bit pixels and 32-bit planes, which writes aligned rows past the cache.
#pragma once

#include "models/linear/walk.h"

namespace kroqw::models::linear {
namespace streaming {

template <class T>
inline bool StartsAligned(const PlanarRow<T, 3>& row) {
  return std::ranges::all_of(row.planes, IsAligned);
}
inline bool StartsAligned(const auto& row) { return IsAligned(row.samples); }

inline void Stream(const PlanarRow<int32_t, 3>& row, ptrdiff_t x, const Pixel<I32x4>& channels) {
  Repeat<3>([&](int k) { StoreStreaming(row.planes[k] + x, channels[k]); });
}

template <Fourth kFourth>
inline void Stream(const PackedRow<int16_t, 3, Bgr, kFourth>& row, ptrdiff_t x, const Pixel<I16x8>& rgb) {
  if constexpr (kFourth == Fourth::Filled) {
    const auto pixels = Interleave(std::array{rgb[2], rgb[1], rgb[0], Splat<I16x8>(row.alpha)});
    Repeat<4>([&](int k) { StoreStreaming(row.samples + 4 * x + 8 * k, pixels[k]); });
  } else {
    // A streaming store takes a whole vector, so this goes by way of 32-bit words. `pixels` stays in registers.
    std::array<I16x8, 3> pixels;
    const auto channels = interleave::AllAs<U32x4>(std::array{rgb[2], rgb[1], rgb[0]});
    StoreInterleaved(pixels.data(), interleave::Halves<U32x4>::FromChannels(channels));
    Repeat<3>([&](int k) { StoreStreaming(row.samples + 3 * x + 8 * k, pixels[k]); });
  }
}

template <class Row>
struct StreamedRow : Row {
  void Store(ptrdiff_t x, const auto& channels) const { Stream(*this, x, channels); }
};

template <class Way>
[[gnu::flatten]] void WalkRows(auto src, auto dst, ImageSize size, auto kernel) {
  bool streamed = false;
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    const auto from = src.Row(y);
    auto to = dst.Row(y);
    if (size.width % 8 == 0 && StartsAligned(from) && StartsAligned(to)) {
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
  streaming::WalkRows<Way>(src, dst, size, kernel);
  return StatusOk;
}

}  // namespace kroqw::models::linear
