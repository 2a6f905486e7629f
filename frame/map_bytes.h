// The row walk of 8-bit operations whose every pixel depends on that pixel alone, and that compute in
// 16-bit lanes. A kernel maps Pixel<int32_t> to Pixel<int32_t> and Pixel<I16x8> to Pixel<I16x8>; its results are
// saturated. The bytes are those of converting pixel by pixel, even where planes overlap.
#pragma once

#include <cstdlib>

#include "frame/columns.h"
#include "frame/image.h"

namespace kroqw {
namespace map_bytes {

inline bool AllowsVectors(const auto& /*src*/, const auto& /*dst*/) { return true; }

// Rows that start less than a vector apart would see each other's stores in another order.
inline bool AllowsVectors(const PlanarRow<const uint8_t, 3>& src, const PlanarRow<uint8_t, 3>& dst) {
  const auto clash = [](const uint8_t* a, const uint8_t* b) {
    return a != b && std::abs(reinterpret_cast<intptr_t>(a) - reinterpret_cast<intptr_t>(b)) < kPairBlock;
  };
  for (const uint8_t* written : dst.planes) {
    for (size_t k = 0; k < 3; ++k) {
      if (clash(written, src.planes[k]) || clash(written, dst.planes[k])) return false;
    }
  }
  return true;
}

struct CallKernel {
  auto operator()(const auto& kernel, const auto& pixel) const { return kernel(pixel); }
};

}  // namespace map_bytes

// Converts a region whose arguments have been checked. `kernel` may be a Split. A family whose kernels are not
// callable says in apply(kernel, pixel) how to use them.
template <class Src, class Dst, class Kernel, class Apply = map_bytes::CallKernel>
[[gnu::flatten]] void MapBytes(Src src, Dst dst, ImageSize size, Kernel kernel, Apply apply = {}) {
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    const auto from = src.Row(y);
    const auto to = dst.Row(y);
    const bool allowsVectors = map_bytes::AllowsVectors(from, to);
    ForEachRun(kernel, 0, size.width, [&](const auto& run, ptrdiff_t x, ptrdiff_t end) {
      for (; allowsVectors && x <= end - kPairBlock; x += kPairBlock) {
        const auto [even, odd] = from.LoadPairs(x);
        to.StorePairs(x, {apply(run, even), apply(run, odd)});
      }
      for (; x < end; ++x) to.Put(x, Saturated<uint8_t>(apply(run, Widened(from.Get(x)))));
    });
  }
}

}  // namespace kroqw
