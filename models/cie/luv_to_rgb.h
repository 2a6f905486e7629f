// The kernels from CIE LUV to linear RGB.
//
// All of them compute u' = u / 13 L + u'n and v' likewise, w = Y / v', X = 2.25 u' w and Z = 3 w - 5 Y - X / 3.
// They differ in how they divide and round, and in which constants they fold.
#pragma once

#include "models/cie/common.h"

namespace kroqw::models::cie {

inline constexpr float kBlackLightness = 9e-5f;  // any less is black
// L at the dark threshold, and the slope of Y below it.
inline constexpr auto kDarkLightness = static_cast<float>(kDarkSlope<double> * kDarkThreshold<double>);
inline constexpr float kDarkYPerLightness = 1 / kDarkSlope<>;
inline constexpr float kLeastV = 100 * 0x1p-23f;  // the integer forms move a smaller v' away from zero
static_assert(kDarkLightness == 7.9996247f && kDarkYPerLightness == 0.001107052f && kLeastV == 1.1920929e-5f);

// `minus5Y` is on the scale of the other two.
template <class F>
inline F ZOf(F x, F minus5Y, F w) {
  return x * -0.33333334f + (minus5Y + w * 3);
}

// v' from q = v / 13 L. Where that is too near zero to divide by, a white 9e-5 further on serves instead.
template <class F>
inline F NonzeroV(F q, float white, float least, float otherWhite) {
  const F v = q + white;
  return Select(Abs(v) < least, q + otherWhite, v);
}

struct LUVToRGBRow_32f {
  template <class F>
  Pixel<F> operator()(const Pixel<F>& luv) const {
    const F l = Max(luv[0], kBlackLightness), l13 = l * 13;
    const F y = Select(l < kDarkLightness, l * kDarkYPerLightness, Cube(l * kRootPerLightness<> + kRootOfBlack<>));
    // Constant, so rounded to nearest whatever the caller's mode.
    constexpr float kOtherWhiteV = kWhiteV + 9e-5f, kNineQuartersWhiteU = 2.25f * kWhiteU;
    static_assert(kOtherWhiteV == 0.468432f && kNineQuartersWhiteU == 0.44513777f);
    const F w = y / NonzeroV(luv[2] / l13, kWhiteV, 0x1p-23f, kOtherWhiteV);
    const F x = ((luv[1] * 2.25f) / l13 + kNineQuartersWhiteU) * w;
    const F z = ZOf(x, y * -5, w);

    const auto& [toR, toG, toB] = XyzToRgbMatrix;
    const Pixel<F> rgb = {z * toR[2] + AddOrSubtract(x * toR[0], y, toR[1]),
                          z * toG[2] + AddOrSubtract(y * toG[1], x, toG[0]), z * toB[2] + (y * toB[1] + x * toB[0])};
    return MakeArray<3>([&](int k) {  // in this order of operands, NaN and -0 pass
      return Select(luv[0] >= kBlackLightness, Max(0, Min(1, rgb[k])), F(0));
    });
  }
};

// What the integer codes of L, u and v stand for, and the constants that have the scale of the levels folded in: L, u
// and v run over 100, 354 and 262 while their codes run to kTop. kRgbPerY is the Y column of XyzToRgbMatrix times kTop.
// The decimals are a unit or two in the last place above the quotients they stand for (kL / 903.3, 13 kL), as the
// exports have them.
struct LuvCodes8 {
  static constexpr float kTop = 255;
  static constexpr float kL = 100 / kTop, kU = 354 / kTop, kV = 262 / kTop;
  static constexpr float kRoot = kRootPerCode8, kDarkY = 0.00043413806f;
  static constexpr float k13L = 5.0980396f, kNineQuartersU = 2.25f * kU;
  static constexpr float kRgbPerY[] = {XyzToRgbMatrix[0][1] * kTop, XyzToRgbMatrix[1][1] * kTop,
                                       XyzToRgbMatrix[2][1] * kTop};
  static_assert(kL == 0.39215687f && kU == 1.3882353f && kV == 1.027451f && kNineQuartersU == 3.1235294f);
  static_assert(kRgbPerY[0] == -391.97327f && kRgbPerY[1] == 478.37772f && kRgbPerY[2] == -52.030964f);
};

struct LuvCodes16 {
  static constexpr float kTop = 65535;
  static constexpr float kL = 100 / kTop, kU = 354 / kTop, kV = 262 / kTop;
  static constexpr float kRoot = kRootPerCode16, kDarkY = 1.689253e-6f;
  static constexpr float k13L = 13 * kL, kNineQuartersU = 2.25f * kU;
  static constexpr float kRgbPerY[] = {XyzToRgbMatrix[0][1] * kTop, XyzToRgbMatrix[1][1] * kTop,
                                       XyzToRgbMatrix[2][1] * kTop};
  static_assert(kL == 0.0015259022f && kU == 0.0054016938f && kV == 0.0039978637f);
  static_assert(k13L == 0.019836728f && kNineQuartersU == 0.012153811f);
  static_assert(kRgbPerY[0] == -100737.125f && kRgbPerY[1] == 122943.07f && kRgbPerY[2] == -13371.958f);
};

// Which of the two is raised to kBlackLightness when it is zero. Neither makes an extreme 16-bit chroma quite black.
enum Raised { RaisedCode, RaisedLightness };

// The blocks of the integer forms: reciprocal estimates, which 16 bits refine, and truncation.
template <class Codes, Raised kRaised>
struct LuvToRgbByEstimates {
  template <class I>
  Pixel<I> operator()(const Pixel<I>& luv) const {
    using F = decltype(ToFloat(I{}));
    const auto [codeL, codeU, codeV] = ToFloats(luv);
    const F l =
        kRaised == RaisedCode ? Max(codeL, kBlackLightness) * Codes::kL : Max(codeL * Codes::kL, kBlackLightness);
    const F y = Select(l > kDarkLightness, Cube((l + 16) * kRootPerLightness<>), l * kDarkYPerLightness) * Codes::kTop;

    const F per13L = Reciprocal(l * 13);
    const F u = (codeU * Codes::kU + kLowestU) * per13L + kWhiteU;
    const F v = (codeV * Codes::kV + kLowestV) * per13L + kWhiteV;
    const F w = Reciprocal(v + Select(Abs(v) <= kLeastV, 9e-5f, F(0))) * y;
    const F x = (w * 2.25f) * u;
    if constexpr (Codes::kTop == 65535) return Truncated(Multiply<XyzToRgbMatrix>(Pixel<F>{x, y, ZOf(x, y * -5, w)}));

    // The 8-bit form subtracts where that one adds a negated product, which shows in the directed rounding modes.
    const F z = (w * 3 - y * 5) - x * 0.33333334f;
    const auto& [toR, toG, toB] = XyzToRgbMatrix;
    return Truncated<F>({AddOrSubtract(AddOrSubtract(x * toR[0], y, toR[1]), z, toR[2]),
                         z * toG[2] + AddOrSubtract(y * toG[1], x, toG[0]),
                         z * toB[2] + AddOrSubtract(x * toB[0], y, toB[1])});
  }

 private:
  static auto Reciprocal(auto v) { return Codes::kTop == 255 ? ReciprocalEstimate(v) : RefinedReciprocal(v); }
};

enum Quotients { ByReciprocal, ByDivision };

// The other columns: true divisions, rounding, and blue in double precision.
template <class Codes, Quotients kQuotients>
struct LuvToRgbByDivisions {
  template <class I>
  Pixel<I> operator()(const Pixel<I>& luv) const {
    using F = decltype(ToFloat(I{}));
    constexpr float kPreciseWhiteV = 0.4683422f, kOtherWhiteV = kPreciseWhiteV + 9e-5f, kMinus5Top = -5 * Codes::kTop,
                    kDarkCode = kDarkLightness / Codes::kL;
    static_assert(kOtherWhiteV == 0.46843222f);
    const auto [codeL, codeU, codeV] = ToFloats(luv);
    const F y = Select(codeL >= kDarkCode, Cube(codeL * Codes::kRoot + kRootOfBlack<>), codeL * Codes::kDarkY);

    const F l13 = Max(codeL, 1) * Codes::k13L;  // code 0 has Y = 0, and so is black whatever this is
    const auto over13L = [&](F value) { return kQuotients == ByDivision ? value / l13 : value * (1 / l13); };
    const F q = over13L(codeV * Codes::kV + kLowestV);
    // No 8-bit codes bring v' near zero.
    const F v = Codes::kTop == 255 ? q + kPreciseWhiteV : NonzeroV(q, kPreciseWhiteV, kLeastV, kOtherWhiteV);
    const F w = (y * Codes::kTop) / v;
    // 2.25 times 134, and 2.25 u'n with a u'n of 0.1978394
    const F x = (over13L(codeU * Codes::kNineQuartersU - 301.5f) + 0.44513866f) * w;
    const F z = ZOf(x, y * kMinus5Top, w);

    const auto rounded = [&](int k) {
      return Truncate(((y * Codes::kRgbPerY[k] + 0.5f) + x * XyzToRgbMatrix[k][0]) + z * XyzToRgbMatrix[k][2]);
    };
    const F blueWithoutZ = y * Codes::kRgbPerY[2] + x * XyzToRgbMatrix[2][0];
    const auto blue = [](F32x4 sum, F32x4 partOfZ) {
      return Truncate((ToDoubles(sum) + 0.5) + ToDoubles(partOfZ) * 1.057311);  // XyzToRgbMatrix[2][2], as a double
    };
    return {rounded(0), rounded(1), ByParts(blue, blueWithoutZ, z)};
  }
};

}  // namespace kroqw::models::cie
