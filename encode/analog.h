// The arithmetics of analog YUV, by the exports that use them.
#pragma once

#include "encode/arithmetic.h"

namespace kroqw::encode {

// The definition, with 16 fractional bits: B - Y and R - Y are cut to integers, after kDifferenceBias is added to their
// sums, and then weighted. kLumaBias is added to luma before it is cut.
template <int32_t kLumaBias, int32_t kDifferenceBias>
struct YuvQ16 {
  template <class L>
  static L Luma(const Pixel<L>& rgb) {
    return rgb[1] + ToWords((LumaAboveGreen(rgb) + kLumaBias) >> 16);
  }

  template <unsigned kPixels, class L>
  static Chroma<L> ChromaOf(const Pixel<L>& sum) {
    constexpr int kShift = std::countr_zero(kPixels);
    const L greenLessLuma = ToWords((kDifferenceBias - LumaAboveGreen(sum)) >> 16);
    const L blue = sum[2] - sum[1] + greenLessLuma, red = sum[0] - sum[1] + greenLessLuma;
    return {(MulHigh(blue, kSet.u) >> kShift) + kChromaOffset,
            ((MulHigh(red, kSet.v - Q16(1)) + red) >> kShift) + kChromaOffset};
  }

 private:
  static constexpr DifferenceSet kSet = CoefficientSetYuvAnalog;
  static_assert(kSet.luma.r + kSet.luma.g + kSet.luma.b == Q16(1));

  template <class L>
  static auto LumaAboveGreen(const Pixel<L>& rgb) {
    return WeightedSum(rgb[0] - rgb[1], kSet.luma.r, rgb[2] - rgb[1], kSet.luma.b);
  }
};

// U and V straight from R, G and B, with 15 fractional bits cut toward zero. Luma has 16, and its green is one less
// than the set's.
inline constexpr RgbWeights kDirectLuma = {CoefficientSetYuvAnalog.luma.r, CoefficientSetYuvAnalog.luma.g - 1,
                                           CoefficientSetYuvAnalog.luma.b};
inline constexpr RgbWeights kDirectU = {Q15TowardZero(-0.147), Q15TowardZero(-0.289), Q15TowardZero(0.436)};
inline constexpr RgbWeights kDirectV = {Q15TowardZero(0.615), Q15TowardZero(-0.515), Q15TowardZero(-0.100)};
static_assert(kDirectLuma == RgbWeights{19595, 38469, 7471} && kDirectU == RgbWeights{-4816, -9469, 14286} &&
              kDirectV == RgbWeights{20152, -16875, -3276});

// The blocks of 4:4:4.
inline constexpr ProductSums kYuv444 = {
    .luma = {kDirectLuma, 8, 0, 8},
    .cb = {kDirectU, 9, kChromaOffset << 6, 6},
    .cr = {kDirectV, 9, kChromaOffset << 6, 6},
};

// The tail of 4:4:4 from planes.
struct YuvDirect {
  template <class L>
  static L Luma(const Pixel<L>& rgb) {
    return LumaQ16<kDirectLuma, 0>(rgb);
  }

  template <unsigned kPixels, class L>
  static Chroma<L> ChromaOf(const Pixel<L>& rgb) {
    return {ToWords(ChannelSum(rgb, kDirectU) >> 15) + kChromaOffset,
            ToWords(ChannelSum(rgb, kDirectV) >> 15) + kChromaOffset};
  }
};

// The set with 15 fractional bits: luma rounded, and U and V cut toward zero.
inline constexpr RgbWeights kLumaQ15 = {Q15(0.299), Q15(0.587), Q15(0.114)};
inline constexpr int16_t kUQ15 = Q15TowardZero(0.492), kVQ15 = Q15TowardZero(0.877);
static_assert(kLumaQ15 == RgbWeights{9798, 19235, 3736} && kUQ15 == 16121 && kVQ15 == 28737);

// The blocks of 4:2:0 and 4:2:2 from three-byte pixels, which work with luma in halves. kRounding is added to those
// halves, and so also lowers the differences: with it, black has U = V = 127.
template <int16_t kRounding>
struct YuvHalves {
  // Luma takes the place of green.
  template <class L>
  static Pixel<L> Share(const Pixel<L>& rgb) {
    const L redAndGreen = ToWords(WeightedSum(rgb[0], kLumaQ15.r, rgb[1], kLumaQ15.g) >> 14);
    return {rgb[0], redAndGreen + MulHigh(rgb[2] << 2, kLumaQ15.b) + kRounding, rgb[2]};
  }

  template <class L>
  static L Luma(const Pixel<L>& rgb) {
    return Share(rgb)[1] >> 1;
  }

  template <unsigned kPixels, class L>
  static Chroma<L> ChromaOf(const Pixel<L>& sum) {
    constexpr int kShift = std::countr_zero(kPixels);
    const auto difference = [&](L channel) { return (channel >> (kShift - 1)) - (sum[1] >> kShift); };
    return {MulHigh(difference(sum[2]), kUQ15) + kChromaOffset, MulHigh(difference(sum[0]), kVQ15) + kChromaOffset};
  }
};

// The blocks of 4:2:2 from planes, which stretch each sample to ten bits first.
struct YuvTenBits {
  // Luma, in halves, takes the place of green.
  template <class L>
  static Pixel<L> Share(const Pixel<L>& rgb) {
    const auto [r, g, b] = MakeArray<3>([&](int k) -> L { return (rgb[k] << 2) | (rgb[k] >> 6); });
    return {r, MulHigh(r, kLumaQ15.r) + MulHigh(g, kLumaQ15.g) + MulHigh(b, kLumaQ15.b), b};
  }

  template <class L>
  static L Luma(const Pixel<L>& rgb) {
    return Share(rgb)[1] >> 1;
  }

  template <unsigned kPixels, class L>
  static Chroma<L> ChromaOf(const Pixel<L>& sum) {
    return {(MulHigh((sum[2] >> 1) - sum[1], kUQ15) >> 1) + kChromaOffset,
            (MulHigh((sum[0] >> 1) - sum[1], kVQ15) >> 1) + kChromaOffset};
  }
};

// The last pixel of an odd row of planar 4:2:2. The biases are added to the differences before they are cut.
template <int32_t kBlueBias, int32_t kRedBias>
struct YuvLoneQ15 {
  static int32_t Luma(const Pixel<int32_t>& rgb) { return ChannelSum(rgb, kLumaQ15) >> 15; }

  template <unsigned kPixels>
  static Chroma<int32_t> ChromaOf(const Pixel<int32_t>& rgb) {
    const auto difference = [&](int32_t channel, int32_t bias) {
      return ((channel << 15) - ChannelSum(rgb, kLumaQ15) + bias) >> 15;
    };
    return {((difference(rgb[2], kBlueBias) * kUQ15) >> 15) + kChromaOffset,
            ((difference(rgb[0], kRedBias) * kVQ15) >> 15) + kChromaOffset};
  }
};

}  // namespace kroqw::encode
