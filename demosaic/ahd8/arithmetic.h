// AHD on 8-bit samples, where every sum fits a 16-bit lane.
#pragma once

#include "demosaic/ahd_formulas.h"

namespace kroqw::demosaic::ahd {

struct Arithmetic8u {
  using Sample = uint8_t;
  using ChromaLanes = I16x8;

  // green + floor(mean of `colours` - mean of `greens`), limited to the range of a sample.
  template <size_t kCount>
  static U16x8 EstimateColour(U16x8 green, const std::array<U16x8, kCount>& colours,
                              const std::array<U16x8, kCount>& greens) {
    const I16x8 difference = As<I16x8>(Sum(colours) - Sum(greens)) >> std::countr_zero(kCount);
    return As<U16x8>(Clamp(As<I16x8>(green) + difference, 0, UINT8_MAX));
  }

  // chroma: Cb, Cr
  static LumaChroma<I16x8> RgbToLumaChroma(const Pixel<U16x8>& rgb) {
    // With green taken out of red and blue, the chroma weights leave none for it.
    const U16x8 red = rgb[0] - rgb[1], blue = rgb[2] - rgb[1];
    const auto weigh = [&](RgbWeights w) { return MulLow(red, w.r) + MulLow(blue, w.b) + kWeightRounding; };
    const U16x8 luma = weigh(kLumaWeights) + MulLow(rgb[1], kLumaWeights.r + kLumaWeights.g + kLumaWeights.b);
    return {As<I16x8>(luma >> kWeightBits),
            {As<I16x8>(weigh(kCbWeights)) >> kWeightBits, As<I16x8>(weigh(kCrWeights)) >> kWeightBits}};
  }

  static Distance<I16x8> Between(const LumaChroma<I16x8>& a, const LumaChroma<I16x8>& b) {
    const auto cb = As<U16x8>(a.chroma[0] - b.chroma[0]), cr = As<U16x8>(a.chroma[1] - b.chroma[1]);
    return {As<I16x8>(Gap(a.luma, b.luma)), Centred(cb * cb + cr * cr)};  // at most 57248
  }
};

}  // namespace kroqw::demosaic::ahd
