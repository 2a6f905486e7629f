// Floating-point arithmetic that grey, XYZ and PhotoYCC share.
#pragma once

#include "frame/simd/arithmetic.h"

namespace kroqw::models::linear {

// The luma of BT.601, which is also that of PhotoYCC.
inline constexpr std::array<float, 3> DefaultGrayWeights = {0.299f, 0.587f, 0.114f};

// The grouping is part of the result.
template <class F, class Weight>
inline F Weigh(const Pixel<F>& pixel, const std::array<Weight, 3>& weights) {
  return (pixel[0] * weights[0] + pixel[1] * weights[1]) + pixel[2] * weights[2];
}

// Limited to 0..1. Unlike Clamp, it lets NaN and -0 through.
template <class F>
inline F ClampKeepingNan(F v) {
  return Min(Splat<F>(1), Max(F{}, v));
}

}  // namespace kroqw::models::linear
