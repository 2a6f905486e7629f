// The BT.709 arithmetics, by the exports that use them. Weights of blocks have 15 fractional bits, rounded from the
// set's decimals, unless they are the set's own.
#pragma once

#include "encode/arithmetic.h"

namespace kroqw::encode {

using Bt709CscPlusEighth = ExactQ16<CoefficientSetBt709Csc, kChromaPlusEighth>;
using Bt709HdtvPlusEighth = ExactQ16<CoefficientSetBt709Hdtv, kChromaPlusEighth>;
using Bt709HdtvPlusHalfLowCr = ExactQ16<CoefficientSetBt709Hdtv, kChromaPlusHalf, 2>;

inline constexpr ProductSums kBt709CscPlanar420 = {
    .luma = {{Q15(0.183), Q15(0.614), Q15(0.062)}, 8, 2112, 7},   // 16.5
    .cb = {CoefficientSetBt709Csc.cb, 11, 16400, 7, TowardZero},  // 128.125
    .cr = {CoefficientSetBt709Csc.cr, 11, 16400, 7, TowardZero},
};

// `productShift` is 10 for the sums of two pixels, and 11 for those of four.
constexpr ProductSums Bt709HdtvSums(int productShift, NegativeProducts negatives) {
  return {
      .luma = {{Q15(0.213), Q15(0.715), Q15(0.072)}, 8, 64, 7},                          // 0.5
      .cb = {{Q15(-0.117), Q15(-0.394), Q15(0.511)}, productShift, 8224, 6, negatives},  // 128.5
      .cr = {{Q15(0.511), Q15(-0.464), Q15(-0.047)}, productShift, 8224, 6, negatives},
      .reservesExtremes = true,
  };
}

static_assert(kBt709CscPlanar420.luma.weights == RgbWeights{5997, 20120, 2032});
static_assert(Bt709HdtvSums(10, Downward).luma.weights == RgbWeights{6980, 23429, 2359} &&
              Bt709HdtvSums(10, Downward).cb.weights == RgbWeights{-3834, -12911, 16744} &&
              Bt709HdtvSums(10, Downward).cr.weights == RgbWeights{16744, -15204, -1540});

inline constexpr ProductSums kBt709HdtvPlanar420 = Bt709HdtvSums(11, TowardZero);
inline constexpr ProductSums kBt709HdtvPackedFromC3 = Bt709HdtvSums(10, TowardZero);
inline constexpr ProductSums kBt709HdtvPackedFromAC4 = Bt709HdtvSums(10, Downward);

}  // namespace kroqw::encode
