// The kernels from linear RGB to CIE LUV.
#pragma once

#include <cmath>

#include "models/cie/cube_root.h"
#include "models/cie/seeded_root.h"

namespace kroqw::models::cie {

// X + 15 Y + 3 Z, by which the chromaticities u' and v' are divided. It is zero for black.
template <class F>
inline F ChromaticityDivisor(const Pixel<F>& xyz) {
  return (xyz[1] * 15 + xyz[2] * 3) + xyz[0];
}

template <class F>
inline Pixel<F> LuvOf(F lightness, const Pixel<F>& xyz, F divisor) {
  const F reciprocal = RefinedReciprocal(divisor), l13 = lightness * 13;
  return {lightness, ((xyz[0] * 4) * reciprocal - kWhiteU) * l13, ((xyz[1] * 9) * reciprocal - kWhiteV) * l13};
}

struct RGBToLUVRow_32f {
  static constexpr float kSeeds = std::size(CubeRootSeedTable);

  float seedsPerUnit;  // Y times this is the index of its seed

  template <class F>
  Pixel<F> operator()(const Pixel<F>& rgb) const {
    const auto xyz = Multiply<RgbToXyzMatrix>(rgb);
    const F y = xyz[1], position = y * seedsPerUnit;
    const F seeded = SeededCubeRoot<8>(y, Truncate(Min(Max(position, 0), kSeeds - 1)));
    // Beyond the last seed the series diverges.
    const F root = RecomputedWhere(position >= kSeeds, seeded, y, [](float v) { return std::cbrt(v); });
    const F lightness = UnlessDark(y > kDarkThreshold<>, LightnessOfRoot(root), [&] { return y * kDarkSlope<>; });
    const F divisor = ChromaticityDivisor(xyz);
    return LuvOf(lightness, xyz, Select(divisor == 0, 3, divisor));
  }
};

struct RGBToLUVRow_8u {
  template <class I>
  Pixel<I> operator()(const Pixel<I>& rgb) const {
    using F = decltype(ToFloat(I{}));
    const auto xyz = Multiply<RgbToXyzMatrix, LastTerms{1, 0, 0}>(ToFloats(rgb));
    const F x = xyz[0], y = xyz[1], z = xyz[2], unitY = y * kPerLevel8;
    const auto isBright = unitY > kDarkThreshold<>;
    const F bright = LightnessOfRoot(CubeRoot(unitY));
    const F lightness = UnlessDark(isBright, bright, [&] { return y * kDarkSlopePerLevel8; });

    // (3 Z + 15 Y + X) / 255. Only black has less than 1 / 255, and its X and Y make any reciprocal harmless. The first
    // two weights are a unit in the last place above 3 / 255 and 15 / 255, as the exports have them.
    const F divisor = z * 0.011764707f + (y * 0.058823533f + x * kPerLevel8);
    const F reciprocal = 1 / Max(divisor, kPerLevel8);
    const F u = (x * 0.015686275f) * reciprocal - kWhiteU;  // 4 / 255
    const F v = (y * 0.03529412f) * reciprocal - kWhiteV;   // 9 / 255
    return Truncated<F>({
        UnlessDark(isBright, bright * 2.55f, [&] { return y * 9.033f; }),  // 903.3 / 100. L alone is not rounded.
        (lightness * 9.364407f) * u + 97.02542f,                           // 13 and 134 times 255 / 354, and a half
        (lightness * 12.652672f) * v + 136.75954f,                         // 13 and 140 times 255 / 262, and a half
    });
  }
};

enum Conversion { Truncating, Rounding };

template <Conversion kConversion>
inline auto ToInteger(auto v) {
  return kConversion == Rounding ? Round(v) : Truncate(v);
}

// The kernel of 16-bit levels. `kOfLightness` serves both the index of the seed and the code of L.
template <Conversion kOfLightness, Conversion kOfChroma>
struct RgbToLuv16 {
  template <class I>
  Pixel<I> operator()(const Pixel<I>& rgb) const {
    using F = decltype(ToFloat(I{}));
    const auto xyz = Multiply<RgbToXyzMatrix>(ToFloats(rgb));
    const F y = xyz[1], unitY = y * 1.5259022e-5f;  // 1 / 65535
    const F root = SeededCubeRoot<6>(unitY, ToInteger<kOfLightness>(y) >> 9);
    constexpr float kDarkLevel = 580.378f;
    const F lightness = UnlessDark(y > kDarkLevel, LightnessOfRoot(root), [&] { return unitY * kDarkSlope<>; });

    // Only black has a divisor below 1, and its X and Y make any reciprocal harmless.
    const auto [l, u, v] = LuvOf(lightness, xyz, Max(ChromaticityDivisor(xyz), 1));
    return {ToInteger<kOfLightness>(l * 655.35f),
            ToInteger<kOfChroma>((u - kLowestU) * 185.12712f),          // 65535 / 354
            ToInteger<kOfChroma>((v - kLowestV) * 250.13359f + 0.5f)};  // 65535 / 262. Only v has the half.
  }
};

}  // namespace kroqw::models::cie
