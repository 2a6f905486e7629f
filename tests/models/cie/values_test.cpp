// The values of LUV and Lab: against the real-valued formulas, and where each path rounds in its own way.
#include <gmock/gmock.h>

#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

using ::testing::Each;
using ::testing::IsNan;

constexpr double kWhiteU = 0.197839, kWhiteV = 0.468342, kWhiteX = 0.950456, kWhiteZ = 1.088754;

Colour XyzOfRgb(const Colour& c) {
  return {0.412453 * c[0] + 0.35758 * c[1] + 0.180423 * c[2], 0.212671 * c[0] + 0.71516 * c[1] + 0.072169 * c[2],
          0.019334 * c[0] + 0.119193 * c[1] + 0.950227 * c[2]};
}

// The straight part is scaled so that 116 * Curve(t) - 16 is just 903.3 * t. At the threshold both
// parts give a lightness of about 8, which is where RgbOfLuv switches back.
double Curve(double t) { return t > 0.008856 ? std::cbrt(t) : (903.3 * t + 16) / 116; }

Colour LuvOfRgb(const Colour& rgb) {
  const Colour c = XyzOfRgb(rgb);
  const double l = 116 * Curve(c[1]) - 16, d = c[0] + 15 * c[1] + 3 * c[2];
  // Black has no chromaticity, and without this case 0 / 0 would make u and v NaN.
  return d == 0 ? Colour{0, 0, 0} : Colour{l, 13 * l * (4 * c[0] / d - kWhiteU), 13 * l * (9 * c[1] / d - kWhiteV)};
}

Colour LabOfRgb(const Colour& rgb) {
  const Colour c = XyzOfRgb(rgb);
  const double fx = Curve(c[0] / kWhiteX), fy = Curve(c[1]), fz = Curve(c[2] / kWhiteZ);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Colour RgbOfXyz(double x, double y, double z) {
  return {3.240479 * x - 1.53715 * y - 0.498535 * z, -0.969256 * x + 1.875991 * y + 0.041556 * z,
          0.055648 * x - 0.204043 * y + 1.057311 * z};
}

// Undoes LuvOfRgb through the sum d = 9 * y / v: x is u * d / 4, and z is a third of what remains
// of d after x and 15 * y. Zero lightness is taken out first because u and v are divided by it.
Colour RgbOfLuv(const Colour& c) {
  if (c[0] == 0) return {0, 0, 0};
  const double y = c[0] < 8 ? c[0] / 903.3 : std::pow((c[0] + 16) / 116, 3);
  const double u = c[1] / (13 * c[0]) + kWhiteU, v = c[2] / (13 * c[0]) + kWhiteV, x = 2.25 * u * y / v;
  return RgbOfXyz(x, y, 3 * y / v - 5 * y - x / 3);
}

// Cubes at every lightness, with no straight part, so it does not undo LabOfRgb in the dark. A
// lightness of 0 gives (16 / 116)^3 = 0.0026, or 0.67 of 255, which fits the known value below
// where LabToBGR_8u turns {0, 128, 128} into {1, 1, 1}.
Colour RgbOfLab(const Colour& c) {
  const double fy = (c[0] + 16) / 116;
  return RgbOfXyz(kWhiteX * std::pow(fy + c[1] / 500, 3), std::pow(fy, 3), kWhiteZ * std::pow(fy - c[2] / 200, 3));
}

// How the samples of a format stand for the natural units of its model.
class Coding {
 public:
  // Relies on the float types coming last in the enumeration. Signed samples have as many codes as
  // unsigned ones, moved down by 32768.
  explicit Coding(const Format& format) : isFloat_(format.type >= k32f), lowest_(format.type == k16s ? -32768 : 0) {
    top_ = format.type == k8u ? 255 : 65535;
    if (format.name.ends_with("LUV")) spans_ = {{0, 100}, {-134, 220}, {-140, 122}};
    // A unit of a or b is one code in 8 bits and 65535 / 257 = 255 codes in 16, so zero is at 128
    // and at 32640.
    const Range ab = {-128, format.type == k8u ? 127 : 129};
    if (format.name.ends_with("Lab")) spans_ = {{0, 100}, ab, ab};
  }

  // Not rounded.
  Colour Samples(Colour colour) const {
    // Floats hold natural units already and skip the loop. The clamp counts from code 0, so
    // lowest_ must be added after it.
    for (int k = 0; k < 3 && !isFloat_; ++k)
      colour[k] = std::clamp((colour[k] - spans_[k].first) / Unit(k), 0.0, top_) + lowest_;
    return colour;
  }

  Colour Natural(Colour samples) const {
    for (int k = 0; k < 3 && !isFloat_; ++k) samples[k] = (samples[k] - lowest_) * Unit(k) + spans_[k].first;
    return samples;
  }

 private:
  double Unit(int k) const { return (spans_[k].second - spans_[k].first) / top_; }

  bool isFloat_;
  double lowest_, top_;
  std::vector<Range> spans_ = {{0, 1}, {0, 1}, {0, 1}};
};

// Over colours of the gamut, a quarter of them dark, at a width that has batches, blocks and tails.
double LargestErrorInGamut(const Export& row, Colour (*ofRgb)(const Colour&), Colour (*formula)(const Colour&)) {
  const Coding from(row.src), to(row.dst);
  Call call(row, {47, 100});
  Random random;
  for (int y = 0; y < call.size.height; ++y) {
    for (int x = 0; x < call.size.width; ++x) {
      const double top = y % 2 == 0 && random.Between(0, 1) ? 0.02 : 1;
      call.src.SetColour(x, y, from.Samples(ofRgb({random.Real(0, top), random.Real(0, top), random.Real(0, top)})));
    }
  }
  // An ASSERT would not compile in a function that returns a value.
  EXPECT_EQ(call.Run(), StatusOk);
  double largest = 0;
  for (int y = 0; y < call.size.height; ++y) {
    for (int x = 0; x < call.size.width; ++x) {
      // Starts from the sample as the image holds it, so that rounding on the way into the source
      // does not count as an error of the conversion.
      const Colour expected = to.Samples(formula(from.Natural(call.src.Colour(x, y))));
      for (int k = 0; k < 3; ++k) {
        const double error = std::abs(call.dst.Get(k, x, y) - expected[k]);
        // std::max(largest, NaN) would return largest and hide the NaN. Infinity fails the limit
        // and stays the largest from here on.
        largest = std::isnan(error) ? INFINITY : std::max(largest, error);
      }
    }
  }
  return largest;
}

TEST(LuvAndLab, StayNearTheRealValuedFormulas) {
  const auto same = [](const Colour& rgb) { return rgb; };
  const struct {
    const char* word;
    Colour (*ofRgb)(const Colour&);
    Colour (*formula)(const Colour&);
    double inCodes, inFloats;
  } kDirections[] = {
      {"ToLUV", same, LuvOfRgb, 2, 1e-3},
      {"LUVTo", LuvOfRgb, RgbOfLuv, 2, 3e-6},
      {"ToLab", same, LabOfRgb, 1.1, 5e-4},
      {"LabTo", LabOfRgb, RgbOfLab, 1.1, 2e-6},
  };
  for (const auto& [word, ofRgb, formula, inCodes, inFloats] : kDirections) {
    for (const Export& row : RowsOf("models", word)) {
      // The output type picks the limit because the error is in output samples. Two codes of
      // lightness are 0.78 in 8 bits, but only 0.003 in 16.
      EXPECT_LT(LargestErrorInGamut(row, ofRgb, formula), row.dst.type < k32f ? inCodes : inFloats) << row.name;
    }
  }
}

// None of these lies so near a boundary that the processor's reciprocal estimate could move it.
TEST(Luv, RoundsBlocksAndTailsAsItAlwaysHas) {
  // The same colour may come out differently by column: white in 16u_C3R has 65534 at column 3 of
  // 5 and 65535 at column 4, so both are listed.
  ExpectKnownValues({
      {"kroiRGBToLUV_8u_C3R", {0, 0, 0}, 17, 0, {0, 97, 136}},
      {"kroiRGBToLUV_8u_AC4R", {255, 255, 255}, 17, 16, {255, 97, 136}},
      {"kroiBGRToLUV_8u_C3R", {255, 0, 0}, 17, 0, {135, 223, 173}},
      {"kroiRGBToLUV_16u_C3R", {0, 0, 0}, 5, 0, {0, 24807, 35019}},
      {"kroiRGBToLUV_16u_C3R", {65535, 65535, 65535}, 5, 3, {65534, 24807, 35019}},
      {"kroiRGBToLUV_16u_C3R", {65535, 65535, 65535}, 5, 4, {65535, 24807, 35019}},
      {"kroiRGBToLUV_16u_AC4R", {65535, 65535, 65535}, 5, 4, {65534, 24807, 35019}},
      {"kroiRGBToLUV_16s_AC4R", {32767, 32767, 32767}, 5, 4, {32767, -7961, 2251}},
      {"kroiRGBToLUV_32f_C3R", {0, 0, 0}, 17, 0, {0, 0, 0}},
      {"kroiRGBToLUV_32f_AC4R", {1, 1, 1}, 17, 0, {100}},

      {"kroiLUVToRGB_8u_C3R", {128, 97, 136}, 13, 8, {48, 47, 48}},
      {"kroiLUVToRGB_8u_AC4R", {128, 97, 136}, 13, 8, {48, 47, 47}},
      {"kroiLUVToRGB_8u_AC4R", {128, 97, 136}, 13, 12, {48, 47, 48}},
      {"kroiLUVToBGR_8u_C3R", {128, 97, 136}, 16, 0, {48, 47, 48}},
      {"kroiLUVToBGR_8u_C3R", {0, 255, 0}, 16, 0, {0, 0, 0}},
      {"kroiLUVToRGB_16u_C3R", {32768, 24807, 35019}, 5, 3, {12070, 12071, 12070}},
      {"kroiLUVToRGB_16u_C3R", {32768, 24807, 35019}, 5, 4, {12071, 12071, 12071}},
      {"kroiLUVToRGB_16s_AC4R", {-32768, -32768, 2251}, 5, 0, {-32768, -32766, -32768}},
      {"kroiLUVToRGB_16s_C3R", {-32768, -32768, 2251}, 5, 0, {-32768, -31655, -32432}},
      {"kroiLUVToRGB_16s_C3R", {-32768, -32768, 2251}, 5, 4, {-32768, -32768, -32768}},
      {"kroiLUVToRGB_32f_C3R", {100, 0, 0}, 1, 0, {0.9999944f, 1, 1}},
      {"kroiLUVToRGB_32f_C3R", {50, 0, -304.4223f}, 16, 0, {1, 0, 1}},  // v' is zero
      {"kroiLUVToRGB_32f_AC4R", {NAN, 10, 10}, 16, 0, {0, 0, 0}},
      {"kroiLUVToBGR_32f_C3R", {8e-5, 10, 10}, 16, 0, {0, 0, 0}},
  });
}

TEST(Luv, TakesLightnessBeyondTheSeedTable) {
  for (const Export& row : RowsOf("models", "ToLUV_32f")) {
    const double greys[] = {0.5, 1.007, 1.009, 8, 1e30, -0.5, -1e30};
    Call call(row, {23, 1});
    for (int x = 0; x < 23; ++x) call.src.SetColour(x, 0, Colour(3, greys[x % 7]));
    ASSERT_EQ(call.Run(), StatusOk);
    for (int x = 0; x < 23; ++x) {
      // A ratio, since the lightness runs from about -9e32 to 1.16e12. Greys keep their value as Y
      // because the weights sum to 1, and those below zero take the straight part, so -0.5 gives
      // -451.65.
      EXPECT_NEAR(call.dst.Get(0, x, 0) / (116 * Curve(greys[x % 7]) - 16), 1, 1e-6) << row.name << ", column " << x;
    }
  }
}

TEST(Lab, RoundsAndCapsAsItAlwaysHas) {
  ExpectKnownValues({
      {"kroiBGRToLab_8u_C3R", {255, 255, 255}, 17, 0, {255, 128, 128}},
      {"kroiBGRToLab_8u_C3R", {0, 0, 255}, 17, 16, {82, 207, 20}},
      {"kroiRGBToLab_8u_C3R", {1, 1, 1}, 17, 0, {9, 128, 128}},
      {"kroiRGBToLab_8u_C3R", {2, 138, 86}, 17, 0, {179, 79, 135}},  // the order of a sum shows
      {"kroiBGRToLab_8u_C3R", {2, 138, 86}, 17, 0, {179, 79, 136}},
      {"kroiBGRToLab_8u16u_C3R", {200, 100, 50}, 17, 0, {48257, 36980, 40893}},
      {"kroiRGBToLab_32f_C3R", {2, 2, INFINITY}, 17, 0, {100, 0, 0}},
      {"kroiRGBToLab_64f_P3R", {2, 2, 2}, 17, 16, {100, 0, 0}},
      {"kroiLabToBGR_8u_C3R", {0, 128, 128}, 17, 0, {1, 1, 1}},
      {"kroiLabToBGR_8u_C3R", {224, 42, 211}, 17, 16, {1, 255, 0}},
      {"kroiLabToBGR_16u8u_C3R", {0, 32640, 32640}, 17, 0, {0, 0, 0}},
      {"kroiLabToRGB_32f_C3R", {57, 20, -30}, 5, 3, {0.283477932f, 0.212742195f, 0.509839177f}},
      {"kroiLabToRGB_32f_C3R", {57, 20, -30}, 5, 4, {0.283477962f, 0.212742209f, 0.509839118f}},
      {"kroiLabToRGB_32f_P3R", {57, 20, -30}, 5, 4, {0.283477932f, 0.212742195f, 0.509839177f}},
  });
}

// The NaN is in the middle channel, yet must reach all three outputs. For LUV input that channel
// is u; a NaN lightness gives black instead, as one of the known values above has it.
TEST(LuvAndLab, PassNanOn) {
  for (const char* name :
       {"kroiRGBToLUV_32f_C3R", "kroiLUVToRGB_32f_C3R", "kroiRGBToLab_32f_C3R", "kroiRGBToLab_64f_P3R"}) {
    Call call(name, {17, 1});
    call.src.Fill({0.5, NAN, 0.5});
    ASSERT_EQ(call.Run(), StatusOk);
    for (const int x : {0, 16}) EXPECT_THAT(call.dst.Colour(x, 0), Each(IsNan())) << name;
  }
}

}  // namespace
}  // namespace kroqw::testing
