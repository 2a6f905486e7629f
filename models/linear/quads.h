// 8-bit pixels four to a vector, each in a 32-bit lane. Masks make of that the pairs that MulAddPairs wants. The way
// stays in the family: only its XYZ kernels take whole pixels a lane.
#pragma once

#include "frame/ways.h"

namespace kroqw::models::linear {

// The way (see frame/walk.h) of kernels from Pixel<int32_t> to the same, and from the bytes a b c x of four pixels to
// Pixel<I32x4>. The results are saturated.
struct BytesInQuads : BytesInWords {
  static void VectorStep(const PackedRow<const uint8_t, 3, Rgb, Fourth::Kept>& from, const auto& to, ptrdiff_t x,
                         const auto& kernel) {
    // Eight pixels narrow to 16 bits before the next eight, which keeps fewer vectors live.
    const auto eight = [&](ptrdiff_t first) {
      const uint8_t* pixels = from.samples + 4 * first;
      const auto quads = std::array{Load<U32x4>(pixels), Load<U32x4>(pixels + 16)};
      return ThroughWideLanes<int16_t, Saturation::ToType, uint32_t>(kernel, quads)[0];
    };
    const auto low = eight(x), high = eight(x + 8);
    to.Store(x, MakeArray<3>([&](int k) { return Narrow<uint8_t>(low[k], high[k]); }));
  }

  static void VectorStep(const PackedRow<const uint8_t, 3>& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    // The four bytes from `byte` on, of four pairs of pixels.
    const auto gather = [&](int byte) {
      const uint8_t* first = from.samples + 3 * x + byte;
      const U32x4 lanes = Pick<0, 3, 0, 3>(Load<U32x4>(first), Load<U32x4>(first + 6));
      return Pick<0, 2, 1, 3>(lanes, lanes);
    };
    // The even pixels, then the odd. The last odd pixel may have no byte after it.
    const auto quads = std::array{gather(0), gather(24), gather(3), gather(26) >> 8};
    const auto [even, odd] = ThroughWideLanes<int16_t, Saturation::ToType, uint32_t>(kernel, quads);
    to.StorePairs(x, {even, odd});
  }
};

}  // namespace kroqw::models::linear
