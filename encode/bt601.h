// The BT.601 arithmetics, by the exports that use them.
#pragma once

#include "encode/arithmetic.h"

namespace kroqw::encode {

using Bt601PlusHalf = ExactQ16<CoefficientSetBt601Studio, kChromaPlusHalf>;
using Bt601PlusHalfLowCr = ExactQ16<CoefficientSetBt601Studio, kChromaPlusHalf, 2>;
using Bt601PlusEighth = ExactQ16<CoefficientSetBt601Studio, kChromaPlusEighth>;

// The blocks of planar 4:4:4.
inline constexpr ProductSums kBt601Planar444 = {
    .luma = {CoefficientSetBt601Studio.luma, 8, 4224, 8},  // 16.5
    .cb = {CoefficientSetBt601Studio.cb, 9, 16448, 7},     // 128.5
    .cr = {CoefficientSetBt601Studio.cr, 9, 16448, 7},
};

// The blocks of packed 4:2:2 from four-byte BGR. The luma weights have 15 fractional bits: the set's halved, and
// rounded up.
inline constexpr ProductSums kBt601Packed422 = {
    .luma = {{8422, 16515, 3212}, 8, 2112, 7},           // 16.5
    .cb = {CoefficientSetBt601Studio.cb, 10, 16448, 7},  // 128.5
    .cr = {CoefficientSetBt601Studio.cr, 10, 16448, 7},
};

// The blocks of planar 4:2:0 from three-byte RGB. The weights are the decimals with 12 fractional bits, rounded down.
inline constexpr ProductSums kBt601Q12Planar420 = {
    .luma = {{1052, 2064, 401}, 9, 132, 3},    // 16.5
    .cb = {{-607, -1192, 1798}, 11, 1028, 3},  // 128.5
    .cr = {{1798, -1508, -291}, 11, 1028, 3},
};

// The blocks of three-byte 4:4:4. The weights have 15 fractional bits; red and green are cut to sixteenths together,
// and blue on its own.
struct Bt601Q15 {
  template <class L>
  static L Luma(const Pixel<L>& rgb) {
    return Output(rgb, kLuma, 264);  // 16.5
  }

  template <unsigned kPixels, class L>
  static Chroma<L> ChromaOf(const Pixel<L>& rgb) {
    return {Output(rgb, kCb, 2056), Output(rgb, kCr, 2056)};  // 128.5
  }

 private:
  static constexpr RgbWeights kLuma = {Q15(0.257), Q15(0.504), Q15(0.098)};
  static constexpr RgbWeights kCb = {Q15(-0.148), Q15(-0.291), Q15(0.439)};
  static constexpr RgbWeights kCr = {Q15(0.439), Q15(-0.368), Q15(-0.071)};
  static_assert(kLuma == RgbWeights{8421, 16515, 3211} && kCb == RgbWeights{-4850, -9535, 14385} &&
                kCr == RgbWeights{14385, -12059, -2327});

  template <class L>
  static L Output(const Pixel<L>& rgb, RgbWeights w, int16_t bias) {
    return (ToWords(WeightedSum(rgb[0], w.r, rgb[1], w.g) >> 11) + MulHigh(rgb[2] << 5, w.b) + bias) >> 4;
  }
};

// Semi-planar 4:2:0, in single precision. The order of the sums follows the order of the source's bytes.
template <ChannelOrder kOrder>
struct Bt601Float {
  template <class L>
  static L Luma(const Pixel<L>& rgb) {
    return InFloat(rgb, [](auto r, auto g, auto b) {
      r *= 0.257f, g *= 0.504f, b *= 0.098f;
      return kOrder == Bgr ? (b + 16.5f) + (g + r) : (r + 16.5f) + (b + g);
    });
  }

  template <unsigned kPixels, class L>
  static Chroma<L> ChromaOf(const Pixel<L>& sum) {
    // Scaling by a power of two is exact, so the mean may be taken in the weights.
    static constexpr float kShare = 1.0f / kPixels;
    const auto cb = [](auto r, auto g, auto b) {
      r *= -0.148f * kShare, g *= -0.291f * kShare, b *= 0.439f * kShare;
      return (kOrder == Bgr ? (b + r) + g : b + (g + r)) + 128.5f;
    };
    const auto cr = [](auto r, auto g, auto b) {
      r *= 0.439f * kShare, g *= -0.368f * kShare, b *= -0.071f * kShare;
      return (kOrder == Bgr ? g + (b + r) : b + (g + r)) + 128.5f;
    };
    return {InFloat(sum, cb), InFloat(sum, cr)};
  }

 private:
  static int32_t InFloat(const Pixel<int32_t>& rgb, auto formula) {
    return Truncate(formula(ToFloat(rgb[0]), ToFloat(rgb[1]), ToFloat(rgb[2])));
  }

  static I16x8 InFloat(const Pixel<I16x8>& rgb, auto formula) {
    const auto low = [&](int k) { return ToFloat(WidenLow(As<U16x8>(rgb[k]))); };
    const auto high = [&](int k) { return ToFloat(WidenHigh(As<U16x8>(rgb[k]))); };
    return Narrow<int16_t>(Truncate(formula(low(0), low(1), low(2))), Truncate(formula(high(0), high(1), high(2))));
  }
};

}  // namespace kroqw::encode
