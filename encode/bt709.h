// The BT.709 arithmetics, by the exports that use them. Weights of blocks have 15 fractional bits unless they are the
// set's own.
#pragma once

#include "encode/arithmetic.h"

namespace kroqw::encode {

using Bt709CscPlusEighth = ExactQ16<CoefficientSetBt709Csc, kChromaPlusEighth>;
using Bt709HdtvPlusEighth = ExactQ16<CoefficientSetBt709Hdtv, kChromaPlusEighth>;
using Bt709HdtvPlusHalfLowCr = ExactQ16<CoefficientSetBt709Hdtv, kChromaPlusHalf, 2>;

inline constexpr ProductSums kBt709CscPlanar420 = {
    .luma = {{5997, 20120, 2032}, 8, 2112, 7},                    // 16.5
    .cb = {CoefficientSetBt709Csc.cb, 11, 16400, 7, TowardZero},  // 128.125
    .cr = {CoefficientSetBt709Csc.cr, 11, 16400, 7, TowardZero},
};

// `productShift` is 10 for the sums of two pixels, and 11 for those of four.
constexpr ProductSums Bt709HdtvSums(int productShift, NegativeProducts negatives) {
  return {
      .luma = {{6980, 23429, 2359}, 8, 64, 7},                           // 0.5
      .cb = {{-3834, -12911, 16744}, productShift, 8224, 6, negatives},  // 128.5
      .cr = {{16744, -15204, -1540}, productShift, 8224, 6, negatives},
      .reservesExtremes = true,
  };
}

inline constexpr ProductSums kBt709HdtvPlanar420 = Bt709HdtvSums(11, TowardZero);
inline constexpr ProductSums kBt709HdtvPackedFromC3 = Bt709HdtvSums(10, TowardZero);
inline constexpr ProductSums kBt709HdtvPackedFromAC4 = Bt709HdtvSums(10, Downward);

}  // namespace kroqw::encode
