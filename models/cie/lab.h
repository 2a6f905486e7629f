// The kernels between linear RGB and CIE Lab.
//
// With f the lightness curve scaled to end at 1, L = 116 f(Y) - 16, a = 500 (f(X / Xn) - f(Y)) and
// b = 200 (f(Y) - f(Z / Zn)). The way back cubes every f, the dark ones too: black returns as 0.0026.
#pragma once

#include "models/cie/cube_root.h"

namespace kroqw::models::cie {

// RgbToXyzMatrix without its rounding to single precision.
inline constexpr double kRgbToXyzDoubles[3][3] = {
    {0.412453, 0.35758, 0.180423},
    {0.212671, 0.71516, 0.072169},
    {0.019334, 0.119193, 0.950227},
};

template <class T>
inline constexpr T kRootPerA = static_cast<T>(0.002);
template <class T>
inline constexpr T kRootPerB = static_cast<T>(0.005);

// The white point in 8-bit levels: its X and Z times 255, to three decimals. Its Y is 255.
inline constexpr float kWhiteXLevel = 242.366f, kWhiteZLevel = 277.632f;

// The product is formed in double precision, and rounded to the precision of `v`.
template <class V, size_t kCount>
inline Batch<V, kCount> TimesDouble(Batch<V, kCount> v, double factor) {
  if constexpr (std::is_same_v<V, F64x2>) {
    return v * factor;
  } else {
    return ByParts([&](F32x4 part) { return ToFloat(ToDoubles(part) * factor); }, v);
  }
}

// For samples of type T, float or double.
template <class T>
struct RgbToLab {
  template <class F>
  Pixel<F> operator()(const Pixel<F>& rgb) const {
    const auto xyz = std::is_same_v<T, float> ? Multiply<RgbToXyzMatrix>(rgb) : Multiply<kRgbToXyzDoubles>(rgb);
    const auto capped = [](F t) { return Min(1, t); };            // NaN passes
    const F x = capped(TimesDouble(xyz[0], 1.0521265327391165));  // 1 / Xn
    const F y = capped(xyz[1]);
    const F z = capped(TimesDouble(xyz[2], 0.9184811767477967));  // 1 / Zn
    const F fx = Curve(x), fy = Curve(y), fz = Curve(z);
    return {UnlessDark(y > kDarkThreshold<T>, LightnessOfRoot(fy), [&] { return y * kDarkSlope<T>; }), (fx - fy) * 500,
            (fy - fz) * 200};
  }

 private:
  template <class F>
  static F Curve(F t) {
    constexpr T kSlope = static_cast<T>(7.787);
    return UnlessDark(t > kDarkThreshold<T>, CubeRoot(t), [&] { return t * kSlope + kRootOfBlack<T>; });
  }
};

// From 8-bit levels to codes of type Code: uint8_t, which are rounded, or uint16_t, which are truncated.
template <class Code, LastTerms kLast>
struct RgbToLabCodes {
  template <class I>
  Pixel<I> operator()(const Pixel<I>& rgb) const {
    using F = decltype(ToFloat(I{}));
    const auto xyz = Multiply<RgbToXyzMatrix, kLast>(ToFloats(rgb));
    const F x = xyz[0], y = xyz[1], z = xyz[2];
    const F fx = Curve(x, kPerLevel[0], kDarkSlopes[0]);
    const F fy = Curve(y, kPerLevel[1], kDarkSlopes[1]);
    const F fz = Curve(z, kPerLevel[2], kDarkSlopes[2]);
    const F unitY = y * kPerLevel8;
    const F bright = sizeof(Code) == 1 ? LightnessOfRoot(fy) : PreciseLightness(unitY);
    const F l = UnlessDark(unitY > kDarkThreshold<>, bright, [&] { return y * kDarkSlopePerLevel8; });
    if constexpr (sizeof(Code) == 1) {
      return Truncated<F>({l * 2.55f + 0.5f, (fx - fy) * 500 + 128.5f, (fy - fz) * 200 + 128.5f});
    } else {
      return Truncated<F>({l * 655.35f, (fx - fy) * (500 * 255) + 128 * 255, (fy - fz) * (200 * 255) + 128 * 255});
    }
  }

 private:
  // For X, Y and Z, 1 / 255 over the white point, and 7.787 times that.
  static constexpr float kPerLevel[3] = {1 / kWhiteXLevel, kPerLevel8, 1 / kWhiteZLevel};
  static constexpr float kDarkSlopes[3] = {7.787f * kPerLevel[0], 7.787f * kPerLevel[1], 7.787f * kPerLevel[2]};
  static_assert(kPerLevel[0] == 0.0041259914f && kPerLevel[2] == 0.0036018905f);
  static_assert(kDarkSlopes[0] == 0.032129094f && kDarkSlopes[1] == 0.030537257f && kDarkSlopes[2] == 0.028047923f);

  template <class F>
  static F Curve(F level, float perLevel, float darkSlope) {
    const F t = level * perLevel;
    return UnlessDark(t > kDarkThreshold<>, CubeRoot(t), [&] { return level * darkSlope + kRootOfBlack<>; });
  }
};

template <class F>
inline F ScaledCube(F v, float scale) {
  return ((v * v) * scale) * v;
}

// Whether b's share of f(Z) is subtracted or negated and added, which shows in the directed rounding modes.
enum ShareOfB { Subtracted, Negated };

// For samples of type T. Doubles, too, take the white point and the matrix in single precision.
template <class T, ShareOfB kShare, LastTerms kLast = kLeftToRight>
struct LabToRgb {
  template <class F>
  Pixel<F> operator()(const Pixel<F>& lab) const {
    const F fy = lab[0] * kRootPerLightness<T> + kRootOfBlack<T>;
    const F fx = lab[1] * kRootPerA<T> + fy;
    const F fz = kShare == Subtracted ? fy - lab[2] * kRootPerB<T> : lab[2] * -kRootPerB<T> + fy;
    return Multiply<XyzToRgbMatrix, kLast>(Pixel<F>{ScaledCube(fx, 0.950456f), Cube(fy), ScaledCube(fz, 1.0887539f)});
  }
};

// From codes of type Code to 8-bit levels, which are rounded from uint8_t and truncated from uint16_t.
template <class Code>
struct LabCodesToRgb {
  template <class I>
  Pixel<I> operator()(const Pixel<I>& lab) const {
    using F = decltype(ToFloat(I{}));
    constexpr bool kBytes = sizeof(Code) == 1;
    const F root = ToFloat(lab[0]) * (kBytes ? kRootPerCode8 : kRootPerCode16);
    const F shareOfA =
        kBytes ? ToFloat(lab[1] - 128) * kRootPerA<float> : TimesDouble(ToFloat(lab[1]) * kPerLevel8 - 128, 0.002);
    const F shareOfB = ToFloat(lab[2]) * (kBytes ? -kRootPerB<float> : -1.9607844e-5f);  // -kRootPerB / 255
    const F fy = root + kRootOfBlack<>, fx = shareOfA + fy;
    const F fz = (root + 0.77793103f) + shareOfB;  // 16 / 116, and 128 / 200 for the offset of b
    const F x = ScaledCube(fx, kWhiteXLevel), y = ScaledCube(fy, 255), z = ScaledCube(fz, kWhiteZLevel);
    return MakeArray<3>([&](int k) {
      const auto& weights = XyzToRgbMatrix[k];
      const F fromYAndZ =
          kBytes ? AddOrSubtract(y * weights[1] + 0.5f, z, weights[2]) : AddOrSubtract(z * weights[2], y, weights[1]);
      return Truncate(AddOrSubtract(fromYAndZ, x, weights[0]));
    });
  }
};

}  // namespace kroqw::models::cie
