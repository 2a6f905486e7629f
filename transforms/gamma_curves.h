// The BT.709 transfer function and its inverse, for floats. Each has a linear segment near black, and a power above it.
//
// A curve works on differences from the bottom of the value range. `Real` is the precision in which it normalises them.
#pragma once

#include "frame/simd/arithmetic.h"

namespace kroqw::transforms {

// What a curve makes of a difference before the power is taken.
struct CurveInput {
  F32x4 base;
  I32x4 isLinear;  // a mask, false for NaN
};

template <class Real>
inline auto InPrecision(F32x4 v) {
  if constexpr (std::is_same_v<Real, double>) {
    return ToDoubles(v);
  } else {
    return v;
  }
}

inline F32x4 InSingle(F32x4 v) { return v; }
inline F32x4 InSingle(F64x4 v) { return ToFloat(v); }

// 4.5 t below 0.018, and 1.099 t^0.45 - 0.099 from there on.
template <class Real>
struct ForwardCurve {
  static constexpr float kSlope = 4.5f;
  static constexpr float kExponent = 0.45f;

  float range;
  Real inverseRange = 1 / Real{range};

  CurveInput Input(F32x4 difference) const {
    const auto t = InPrecision<Real>(difference) * inverseRange;
    return {InSingle(t), t < Real{0.018f}};
  }

  F32x4 FromPower(F32x4 power) const { return (power * 1.099f - 0.099f) * range; }
};

// t / 4.5 below 0.0812, and ((t + 0.099) / 1.099)^(1 / 0.45) from there on.
template <class Real>
struct InverseCurve {
  static constexpr float kSlope = 1 / 4.5f;
  static constexpr float kExponent = 1 / 0.45f;
  static constexpr float kGain = 1 / 1.099f;
  static_assert(kSlope == 0.22222222f && kExponent == 2.2222223f && kGain == 0.9099181f);
  static constexpr auto kOffset = static_cast<Real>(double{0.099f} * kGain);

  float range;
  Real inverseRange = 1 / Real{range};
  Real scale = kGain * inverseRange;

  CurveInput Input(F32x4 difference) const {
    const auto d = InPrecision<Real>(difference);
    return {InSingle(d * scale + kOffset), d * inverseRange < Real{0.0812f}};
  }

  F32x4 FromPower(F32x4 power) const { return power * range; }
};

}  // namespace kroqw::transforms
