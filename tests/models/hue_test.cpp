// The HLS and HSV conversions.
#include <algorithm>
#include <cfenv>

#include "frame/simd/arithmetic.h"
#include "kroqw/models.h"
#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

// Tests the conversions between RGB or BGR and HLS or HSV, against real-valued formulas, against
// their own scalar results and against fixed expected values. HueRows gathers the table rows to
// sweep over, and Has reads a row's name to choose direction and model. FillWithHardCases must
// fill the source before a Call runs; RealValued then recomputes pixels as fractions, with HueOf
// on the way from RGB and RgbOf on the way back. Further tests cover the rounding mode,
// floating-point flags, conversion in place, odd steps and the order of error reports.
bool Has(const Export& row, std::string_view word) { return row.name.find(word) != std::string::npos; }

std::vector<Export> HueRows() {
  std::vector<Export> rows = RowsOf("models", "HLS");
  for (const Export& row : RowsOf("models", "HSV")) rows.push_back(row);
  return rows;
}

// A fraction f is the sample lowest + f * span.
struct Scale {
  double lowest, span;
};

// Signed words start at -32768 but span 65535 like unsigned ones, so -32768 is the fraction 0 and
// 32767 is 1.
Scale ScaleOf(SampleType type) {
  return {type == k16s ? -32768.0 : 0.0, type == k8u ? 255.0 : type == k32f ? 1.0 : 65535.0};
}

// Random pixels, among them the greys, ties, extremes and sector boundaries that chance would miss.
void FillWithHardCases(Image& image) {
  Random random;
  image.Randomize(random);
  const auto [lowest, span] = ScaleOf(image.format().type);
  for (int y = 0; y < image.size().height; ++y) {
    for (int x = 0; x < image.size().width; ++x) {
      for (int k = 0; k < 3; ++k) {
        const double sixth = span * random.Between(0, 6) / 6;
        // Integer samples land on a multiple of a sixth or one level beside it: for bytes, one
        // sixth is 42.5, which gives 41, 42 or 43. The clamp keeps 0 - 1 and 255 + 1 in range.
        // Floats take the exact sixth.
        const double near = span == 1 ? sixth : std::clamp(std::floor(sixth) + random.Between(-1, 1), 0.0, span);
        const int choice = random.Between(0, 4);
        // Copying a channel of the same pixel makes ties and greys. The other choices leave the
        // random sample as it is.
        if (choice == 0) image.Set(k, x, y, image.Get(random.Between(0, 2), x, y));
        if (choice == 1) image.Set(k, x, y, lowest + near);
      }
    }
  }
}

// The real-valued models, in fractions.

double HueOf(const Colour& rgb, double max, double spread) {
  // On a tie the earlier channel counts as the maximum, so yellow is measured from red.
  const int k = rgb[0] == max ? 0 : rgb[1] == max ? 1 : 2;
  // The 6 keeps the dividend positive, because fmod keeps its sign. For {1, 0, 0.5} the sum is 6 +
  // 0 - 0.5 = 5.5, and the hue 5.5 / 6. A grey has no spread to divide by and gets hue 0.
  return spread == 0 ? 0 : std::fmod(6 + 2 * k + (rgb[(k + 1) % 3] - rgb[(k + 2) % 3]) / spread, 6) / 6;
}

Colour RgbOf(double hue, double max, double spread) {
  Colour rgb;
  for (const int primary : {0, 2, 4}) {
    // The remainder is the distance around the circle of six from this channel's primary. Up to 1
    // away the channel is at its maximum, from 2 on at its minimum, and in between it falls
    // linearly. Hue 1/12 is 0.5 sixths, so red gets max, green (1.5 away) max - spread / 2 and
    // blue (2.5 away) max - spread.
    rgb.push_back(max - spread * std::clamp(std::abs(std::remainder(6 * hue - primary, 6)) - 1, 0.0, 1.0));
  }
  return rgb;
}

Colour RealValued(const Export& row, const Colour& in) {
  if (Has(row, "HSVTo")) return RgbOf(in[0], in[2], in[1] * in[2]);
  if (Has(row, "HLSTo")) {
    // Lightness is the middle between the largest and smallest channel, so the spread reaches
    // equally far to both sides. Lightness 0.75 and saturation 0.5 give 0.125, hence a maximum of
    // 0.875 and a spread of 0.25.
    const double halfSpread = in[2] * std::min(in[1], 1 - in[1]);
    return RgbOf(in[0], in[1] + halfSpread, 2 * halfSpread);
  }
  const auto [min, max] = std::ranges::minmax(in);
  const double spread = max - min, hue = HueOf(in, max, spread);
  if (Has(row, "ToHSV")) return {hue, spread == 0 ? 0 : spread / max, max};
  // The divisor is twice min(L, 1 - L), the inverse of the HLSTo branch. It is 0 for black and
  // white, which the test for an empty spread catches first.
  return {hue, (max + min) / 2, spread == 0 ? 0 : spread / (1 - std::abs(max + min - 1))};
}

TEST(HueModels, StayNearTheRealValuedFormulas) {
  for (const Export& row : HueRows()) {
    Call call(row, {39, 200});
    FillWithHardCases(call.src);
    ASSERT_EQ(call.Run(), StatusOk) << row.name;
    const auto [lowest, span] = ScaleOf(row.src.type);
    double largest = 0;
    for (int y = 0; y < call.size.height; ++y) {
      for (int x = 0; x < call.size.width; ++x) {
        Colour in = call.src.Colour(x, y);
        for (double& sample : in) sample = (sample - lowest) / span;
        const Colour real = RealValued(row, in);
        for (int k = 0; k < 3; ++k) {
          const double error = std::abs(call.dst.Get(k, x, y) - (lowest + real[k] * span));
          // std::max(largest, NaN) would return largest and hide the NaN, so a NaN becomes an
          // infinite error, which no later sample can lower.
          largest = std::isnan(error) ? INFINITY : std::max(largest, error);
        }
        if (row.dst.components.size() == 4 && !row.dst.keepsFourth) {
          ASSERT_EQ(call.dst.Get(3, x, y), call.src.Get(3, x, y)) << "alpha of " << row.name;
        }
      }
    }
    EXPECT_LT(largest, row.tolerance) << row.name;
  }
}

// A row of one block is narrower than a vector of integer samples, and so is converted by scalar code.
TEST(HueModels, GiveTheSameInVectorsAsOneByOne) {
  for (const Export& row : HueRows()) {
    const int block = Has(row, "HLS") && Has(row, "8u_C3R") ? 8 : 4;
    // Both shapes hold 5 * block * 400 pixels, so the contents of one fit the other.
    Call wide(row, {5 * block, 400}), narrow(row, {block, 5 * 400});
    FillWithHardCases(wide.src);
    narrow.src.SetContents(wide.src.Contents());
    // With equal destinations beforehand, samples that a conversion leaves alone compare equal
    // too.
    narrow.dst.SetContents(wide.dst.Contents());
    ASSERT_EQ(wide.Run(), StatusOk);
    ASSERT_EQ(narrow.Run(), StatusOk);
    EXPECT_TRUE(wide.dst.Contents() == narrow.dst.Contents()) << row.name;
  }
}

// The two integers are the row's width and the column looked at. Pairs such as 13, 11 and 13, 12
// sit on both sides of the point where whole blocks end, and there the same input may differ by
// one level: green is -19089 and then -19090.
TEST(HueModels, RoundBlocksAndTailsAsTheyAlwaysHave) {
  ExpectKnownValues({
      {"kroiRGBToHLS_8u_C3R", {200, 100, 60}, 17, 0, {12, 130, 142}},
      {"kroiRGBToHLS_16u_C3R", {50000, 20000, 9000}, 8, 0, {2930, 29500, 45541}},
      {"kroiRGBToHLS_16s_C3R", {-5, -5, -5}, 8, 0, {-32768, -5, -32768}},
      {"kroiRGBToHLS_32f_C3R", {1, 0.2f, 0.20000002f}, 4, 0, {1, 0.6f, 1.0000001f}},
      {"kroiRGBToHLS_32f_C3R", {0x1p-23, 0, 0}, 4, 0, {0, 0x1p-24, 0}},
      {"kroiRGBToHLS_32f_C3R", {0x1p-22, 0, 0}, 4, 0, {0, 0x1p-23, 1}},
      {"kroiRGBToHLS_32f_C3R", {0.75, NAN, 0.25}, 4, 0, {0, 0.25, 0}},

      {"kroiHLSToRGB_8u_C3R", {0, 255, 96}, 16, 0, {254, 255, 255}},
      {"kroiHLSToRGB_8u_C3R", {255, 128, 255}, 16, 0, {254, 1, 1}},
      {"kroiHLSToBGR_8u_P3R", {21, 100, 200}, 17, 16, {178, 99, 21}},
      {"kroiHLSToRGB_16u_C3R", {10000, 30000, 40000}, 8, 0, {48310, 45216, 11688}},
      {"kroiHLSToRGB_16u_AC4R", {9, 65535, 0}, 13, 11, {65534, 65534, 65534}},
      {"kroiHLSToRGB_16u_AC4R", {9, 65535, 0}, 13, 12, {65535, 65535, 65535}},
      {"kroiHLSToRGB_16s_C3R", {0, 0, 0}, 8, 0, {-16384, 16382, 16384}},
      {"kroiHLSToRGB_16s_C3R", {9966, -2773, 10446}, 13, 11, {-22552, -19089, 17006}},
      {"kroiHLSToRGB_16s_C3R", {9966, -2773, 10446}, 13, 12, {-22552, -19090, 17006}},
      {"kroiHLSToRGB_32f_C3R", {0.25, 0.75, 0.5}, 5, 3, {0.75}},
      {"kroiHLSToRGB_32f_C3R", {0.25, 0.75, 0.5}, 5, 4, {0.74999994f}},
      {"kroiHLSToRGB_32f_C3R", {0.5, 0.5, 1}, 5, 4, {0, 0.99999976f}},
      {"kroiHLSToRGB_32f_AC4R", {0, 1.5, 0.5}, 4, 0, {1.25, 1.75, 1.75}},
      {"kroiHLSToRGB_32f_AC4R", {NAN, 0.25, 0.5}, 4, 0, {0.125, 0.125, 0.125}},

      {"kroiRGBToHSV_16u_C3R", {65535, 65535, 0}, 8, 0, {10923, 65535, 65535}},
      {"kroiRGBToHSV_16u_C3R", {65535, 0, 1}, 8, 0, {65535, 65535, 65535}},
      {"kroiHSVToRGB_16u_C3R", {65534, 65535, 65535}, 8, 0, {65535, 0, 6}},
      {"kroiHSVToRGB_8u_C3R", {30, 128, 200}, 16, 0, {200, 170, 100}},
  });
}

// The bits of the estimate belong to the processor, so these expectations are computed from it.
TEST(HueModels, UseTheEstimateAsTheyAlwaysHave) {
  for (int level = 1; level <= 255; ++level) {
    const float d = ToFloat(level);
    const double v = level, one = ReciprocalEstimate(d) * d;
    // Full saturation is d times its reciprocal times 255. If the estimate makes that product fall
    // just short of 1, truncation yields 254, so raw and refined can differ.
    const Colour raw = {0, std::floor(v / 2), std::trunc((ReciprocalEstimate(d) * d) * 255)};
    const Colour refined = {0, std::floor(v / 2), std::trunc((RefinedReciprocal(d) * d) * 255)};
    // A sixth of the circle is 42.5 levels. If `one` is slightly below 1, yellow comes to just
    // under 42.5 as `one` and just over it as 2 - one, and so rounds to 42 or 43.
    const auto hsvHue = [](double sixths) { return Colour{std::rint(static_cast<float>(sixths) * 42.5f)}; };
    ExpectKnownValues({
        {"kroiRGBToHLS_8u_C3R", {v, 0, 0}, 31, 23, raw},
        {"kroiRGBToHLS_8u_C3R", {v, 0, 0}, 31, 24, refined},
        {"kroiRGBToHLS_8u_AC4R", {v, 0, 0}, 31, 27, raw},
        {"kroiRGBToHLS_8u_AC4R", {v, 0, 0}, 31, 28, refined},
        {"kroiBGRToHLS_8u_C3P3R", {v, 0, 0}, 31, 27, raw},
        {"kroiBGRToHLS_8u_P3C3R", {v, 0, 0}, 31, 0, refined},
        // Yellow and cyan lie halfway between two levels, and blocks and tail come at them from opposite sides.
        {"kroiRGBToHSV_8u_C3R", {v, v, 0}, 23, 19, hsvHue(one)},
        {"kroiRGBToHSV_8u_C3R", {v, v, 0}, 23, 20, hsvHue(2 - one)},
        {"kroiRGBToHSV_8u_C3R", {0, v, v}, 23, 19, hsvHue(2 + one)},
        {"kroiRGBToHSV_8u_C3R", {0, v, v}, 23, 20, hsvHue(4 - one)},
        {"kroiRGBToHSV_8u_C3R", {v, 0, v}, 23, 19, hsvHue(4 + one)},
    });
  }
}

TEST(HueModels, SaturateWhenRoundingUpward) {
  std::fesetround(FE_UPWARD);
  for (int level = 1; level <= 255; ++level) {
    const double v = level;
    ExpectKnownValues({{"kroiRGBToHSV_8u_C3R", {v, 0, 0}, 1, 0, {0, 255, v}}});
  }
  // The rounding mode outlives the test, so it has to be put back before other tests compute
  // anything.
  std::fesetround(FE_TONEAREST);
}

TEST(HueModels, RaiseNoInvalidOperationOrDivisionByZero) {
  for (const Export& row : HueRows()) {
    Call call(row, {39, 50});
    FillWithHardCases(call.src);
    // The flags are sticky, and preparing the image may have raised some. They are cleared last,
    // so that what remains after Run comes from the conversion.
    std::feclearexcept(FE_ALL_EXCEPT);
    ASSERT_EQ(call.Run(), StatusOk);
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO), 0) << row.name;
  }
}

// The last vector of such a row overlaps the one before it.
TEST(HueModels, ConvertInPlace) {
  Call call("kroiRGBToHLS_8u_C3R", {43, 3});
  FillWithHardCases(call.src);
  ASSERT_EQ(call.Run(), StatusOk);
  const int step = static_cast<int>(call.src.Step());
  // The separate destination was filled first, because this call overwrites the input. Pixels read
  // again after their conversion would show up as a difference.
  ASSERT_EQ(kroiRGBToHLS_8u_C3R(call.src.Row(0), step, call.src.Row(0), step, call.size), StatusOk);
  EXPECT_EQ(call.src.Contents(), call.dst.Contents());
}

TEST(HueModels, RoundStepsDownToWholeSamples) {
  const uint16_t greys[] = {1, 1, 1, 0, 2, 2, 2};
  std::array<uint16_t, 6> hsv;
  // Rounded down, -7 bytes are -4 samples, which lead from greys + 4 to the pixel of ones.
  // Rounding towards zero would give -3 and read {1, 1, 0}. The destination step of 7 becomes 3
  // samples, so the second pixel starts at hsv[3].
  ASSERT_EQ(kroiRGBToHSV_16u_C3R(greys + 4, -7, hsv.data(), 7, {1, 2}), StatusOk);
  EXPECT_EQ(hsv, (std::array<uint16_t, 6>{0, 0, 2, 0, 0, 1}));
}

TEST(HueModels, ReportBadStepsOfBgrInTheirOwnOrder) {
  uint8_t bytes[4] = {};
  uint8_t* const planes[] = {bytes, bytes + 1, bytes + 2, nullptr};
  EXPECT_EQ(kroiHLSToBGR_8u_C3P3R(bytes, 0, planes, 1, {1, 1}), StatusBadStep);
  // The width is 0 as well, so here the step is checked before the size. The AC4R calls below show
  // the opposite order, and AC4P4R reports the null fourth plane before its step of 0.
  EXPECT_EQ(kroiBGRToHLS_8u_P3C3R(planes, 1, bytes, -3, {0, 1}), StatusBadStep);
  EXPECT_EQ(kroiBGRToHLS_8u_AC4P4R(bytes, 0, planes, 1, {1, 1}), StatusNullPointer);
  EXPECT_EQ(kroiBGRToHLS_8u_AC4R(bytes, 4, bytes, 0, {1, 1}), StatusBadStep);
  EXPECT_EQ(kroiBGRToHLS_8u_AC4R(bytes, 4, bytes, 0, {0, 1}), StatusBadSize);
}

}  // namespace
}  // namespace kroqw::testing
