// What CIE LUV and CIE Lab have in common: the way through XYZ, and the lightness curve.
#pragma once

#include "frame/simd/batch.h"
#include "models/xyz_matrices.h"

namespace kroqw::models::cie {

// Lightness is L = 116 Y^(1/3) - 16, but for Y up to the threshold, where it is the straight line L = 903.3 Y.
template <class T = float>
inline constexpr T kDarkThreshold = static_cast<T>(0.008856);
template <class T = float>
inline constexpr T kDarkSlope = static_cast<T>(903.3);

// The other way, Y^(1/3) = L / 116 + 16 / 116.
template <class T = float>
inline constexpr T kRootPerLightness = static_cast<T>(1.0 / 116);
template <class T = float>
inline constexpr T kRootOfBlack = static_cast<T>(16.0 / 116);

// kRootPerLightness for the codes of L, which run from 0 to 255 or to 65535 where L runs to 100. The first is 2 units
// in the last place above 100 / 255 / 116, as the exports have it.
inline constexpr float kRootPerCode8 = 0.003380663f;
inline constexpr float kRootPerCode16 = 100.0f / 65535 / 116;
static_assert(kRootPerCode16 == 1.3154329e-5f);

inline constexpr float kPerLevel8 = 1.0f / 255;
inline constexpr float kDarkSlopePerLevel8 = 3.5423532f;  // a unit in the last place above 903.3 / 255
static_assert(kPerLevel8 == 0.003921569f);

// LUV: the chromaticities u' and v' of D65, and the u and v that code 0 stands for.
inline constexpr float kWhiteU = 0.197839f, kWhiteV = 0.468342f;
inline constexpr float kLowestU = -134, kLowestV = -140;

template <class F>
inline F LightnessOfRoot(F root) {
  return root * 116 - 16;
}

template <class F>
inline F Cube(F v) {
  return (v * v) * v;
}

template <class I>
inline auto ToFloats(const Pixel<I>& pixel) {
  return MakeArray<3>([&](int k) { return ToFloat(pixel[k]); });
}

template <class F>
inline auto Truncated(const Pixel<F>& pixel) {
  return MakeArray<3>([&](int k) { return Truncate(pixel[k]); });
}

// Select(isBright, bright, dark()). Most batches have no dark lane.
template <class F>
inline F UnlessDark(auto isBright, F bright, auto dark) {
  return AllOf(isBright) ? bright : Select(isBright, bright, dark());
}

// sum + v * weight. A negative weight's product is subtracted, which shows in the directed rounding modes.
template <class F>
inline F AddOrSubtract(F sum, F v, float weight) {
  return weight < 0 ? sum - v * -weight : sum + v * weight;
}

// For each row of a matrix, the column whose product is added last. It decides the last bit, and exports differ in it.
using LastTerms = std::array<int, 3>;
inline constexpr LastTerms kLeftToRight = {2, 2, 2};

template <const auto& kMatrix, LastTerms kLast = kLeftToRight, class F>
inline Pixel<F> Multiply(const Pixel<F>& pixel) {
  return MakeArray<3>([&](int row) {
    const auto term = [&](int column) { return pixel[column % 3] * kMatrix[row][column % 3]; };
    return (term(kLast[row] + 1) + term(kLast[row] + 2)) + term(kLast[row]);
  });
}

}  // namespace kroqw::models::cie
