// AHD on 16-bit samples. Sums of samples outgrow their lanes, and chroma distances take all of 32 bits.
#pragma once

#include "demosaic/ahd_formulas.h"

namespace kroqw::demosaic::ahd {

struct Arithmetic16u {
  using Sample = uint16_t;
  using ChromaLanes = I32x8;

  // green + floor(mean of `colours` - mean of `greens`), limited to the range of a sample.
  template <size_t kCount>
  static U16x8 EstimateColour(U16x8 green, const std::array<U16x8, kCount>& colours,
                              const std::array<U16x8, kCount>& greens) {
    // The mean of the greens is rounded up just when its fraction exceeds the one that the colours lose.
    const U16x8 gain = Mean(colours, U16x8{}), loss = Mean(greens, ~Sum(colours) & (kCount - 1));
    return SubtractSaturated(AddSaturated(green, SubtractSaturated(gain, loss)), SubtractSaturated(loss, gain));
  }

  // chroma: the pair (Cb, Cr), and Cb^2 + Cr^2 + 2^30
  static LumaChroma<I32x8> RgbToLumaChroma(const Pixel<U16x8>& rgb) {
    // Centring lowers every luma by the same whole number. It leaves chroma alone, whose weights add up to zero.
    const I16x8 red = Centred(rgb[0]), green = Centred(rgb[1]), blue = Centred(rgb[2]);
    const auto weigh = [&](RgbWeights w) {
      const I32x8 sum = WeightedSum(red, w.r, green, w.g) + WeightedSum(blue, w.b, Splat<I16x8>(1), kWeightRounding);
      return ToWords(sum >> kWeightBits);
    };
    const I16x8 cb = weigh(kCbWeights), cr = weigh(kCrWeights);
    const I32x8 pairs = {As<I32x4>(InterleaveLow(cb, cr)), As<I32x4>(InterleaveHigh(cb, cr))};
    const auto square = [](I32x4 pair) { return As<I32x4>(Dot(pair, pair) + (1 << 30)); };
    return {weigh(kLumaWeights), {pairs, {square(pairs.low), square(pairs.high)}}};
  }

  // A difference of chroma needs 17 bits, too many to multiply, so the square is expanded: a^2 + b^2 - 2 a b.
  // The offsets of the two squares add up to the 2^31 that centres the result.
  static Distance<I32x8> Between(const LumaChroma<I32x8>& a, const LumaChroma<I32x8>& b) {
    const auto chroma = [&](I32x4 I32x8::*half) {
      const U32x4 squares = As<U32x4>(a.chroma[1].*half) + As<U32x4>(b.chroma[1].*half);
      return As<I32x4>(squares - 2 * Dot(a.chroma[0].*half, b.chroma[0].*half));
    };
    return {Centred(Gap(a.luma, b.luma)), {chroma(&I32x8::low), chroma(&I32x8::high)}};
  }

 private:
  static U32x4 Dot(I32x4 a, I32x4 b) { return As<U32x4>(MulAddPairs(As<I16x8>(a), As<I16x8>(b))); }

  // (the sum + bias) / the count, rounded down, for a bias below the count.
  static U16x8 Mean(const std::array<U16x8, 2>& v, U16x8 bias) { return Average(v[0], v[1]) - (Sum(v) & (bias ^ 1)); }
  static U16x8 Mean(const std::array<U16x8, 4>& v, U16x8 bias) {
    // The averages come so close that the low bits of the sum are enough to correct them.
    const U16x8 rough = Average(Average(v[0], v[1]), Average(v[2], v[3]));
    return rough + As<U16x8>(As<I16x8>(Sum(v) + bias - (rough << 2)) >> 2);
  }
};

}  // namespace kroqw::demosaic::ahd
