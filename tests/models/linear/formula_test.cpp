// Grey, XYZ and PhotoYCC against their real-valued formulas.
#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

// From colours to colours, with 0 for black and 1 for full intensity.
using Model = Colour (*)(const Colour&);

double Dot(const Colour& c, double w0, double w1, double w2) { return c[0] * w0 + c[1] * w1 + c[2] * w2; }

Colour Gray(const Colour& rgb) { return {Dot(rgb, 0.299, 0.587, 0.114)}; }
// The weights are float literals, so the model uses the rounded values of single precision.
Colour CatalogueGray(const Colour& rgb) { return {Dot(rgb, 0.2126f, 0.7152f, 0.0722f)}; }
// These weights can leave the range from 0 to 1: pure green gives 1.5 and pure red -0.25. Distance
// clamps such results.
Colour NegativeGray(const Colour& rgb) { return {Dot(rgb, -0.25, 1.5, -0.125)}; }

// The third row's weights add up to 1.088754, so white exceeds full intensity there and relies on
// the clamp in Distance.
Colour ToXyz(const Colour& rgb) {
  return {Dot(rgb, 0.412453, 0.35758, 0.180423), Dot(rgb, 0.212671, 0.71516, 0.072169),
          Dot(rgb, 0.019334, 0.119193, 0.950227)};
}

Colour FromXyz(const Colour& xyz) {
  return {Dot(xyz, 3.240479, -1.53715, -0.498535), Dot(xyz, -0.969256, 1.875991, 0.041556),
          Dot(xyz, 0.055648, -0.204043, 1.057311)};
}

// For a grey, red and blue equal the luma, so both chroma values rest at their offsets, 156 and
// 137 in bytes.
Colour ToYcc(const Colour& rgb) {
  const double luma = Gray(rgb)[0];
  return {0.7132668 * luma, 0.4368627 * (rgb[2] - luma) + 156 / 255.0, 0.5319216 * (rgb[0] - luma) + 137 / 255.0};
}

// Takes the offsets off first, so a neutral colour has c1 = c2 = 0 and all three channels equal y.
// The bytes {67, 156, 137} give 1.3584 * 67 = 91.01 in each.
Colour FromYcc(const Colour& ycc) {
  const double y = 1.3584 * ycc[0], c1 = 2.2179 * (ycc[1] - 156 / 255.0), c2 = 1.8215 * (ycc[2] - 137 / 255.0);
  return {y + c2, y - 0.194 * c1 - 0.509 * c2, y + c1};
}

double Distance(const Export& row, Model model) {
  const SampleType type = row.src.type;
  // The comparison with k32f relies on the integer types being declared before the floating-point
  // ones. Whatever is left below it after bytes has 65536 levels.
  const double black = type == k16s ? -32768 : 0, span = type == k8u ? 255 : type < k32f ? 65535 : 1;
  return LargestError(row, {23, 500}, [&](const Image& input, int k, int x, int y) {
    Colour colour = input.Colour(x, y);
    for (double& sample : colour) sample = (sample - black) / span;
    // Clamping comes before scaling, so the expected value saturates at the ends of the sample
    // type. The model computes the whole colour, of which k picks one component.
    return black + span * std::clamp(model(colour)[k], 0.0, 1.0);
  });
}

TEST(LinearModels, StayNearTheRealValuedFormulas) {
  const struct {
    const char* word;
    Model model;
    // Limits for bytes and words are in levels, those for floats in fractions of full intensity. A
    // limit of 0.53 leaves little beyond the half level that rounding to nearest can lose, while
    // 1.01 also admits truncation.
    double bytes, words, floats;
  } kLimits[] = {
      {"RGBToGray", Gray, 0.53, 0.51, 2e-7}, {"ColorToGray", CatalogueGray, 0.53, 0.51, 2e-7},
      {"RGBToXYZ", ToXyz, 1.01, 1.01, 2e-7}, {"XYZToRGB", FromXyz, 1.05, 1.03, 5e-7},
      {"RGBToYCC", ToYcc, 1.1, 0.65, 2e-6},  {"YCCToRGB", FromYcc, 1.35, 1.02, 5e-7},
  };
  for (const auto& [word, model, bytes, words, floats] : kLimits) {
    for (const Export& row : RowsOf("models", word)) {
      const double limit = row.src.type == k8u ? bytes : row.src.type < k32f ? words : floats;
      // The variant decides before the name does: a negative row is measured against NegativeGray,
      // whichever word found it, but keeps that word's limits.
      EXPECT_LT(Distance(row, row.variant == "negative" ? NegativeGray : model), limit) << row.Label();
    }
  }
}

// Neighbouring entries with the same input look at the last column of the blocks and the first of
// the tail. For {0, 102, 102} the exact grey is 71.502: blocks give 71 and the tail 72. Both are
// within the limits of the test above, so only this table notices if the boundary moves.
TEST(LinearModels, RoundBlocksAndTailsAsTheyAlwaysHave) {
  ExpectKnownValues({
      {"kroiRGBToGray_8u_C3C1R", {0, 102, 102}, 23, 19, {71}},
      {"kroiRGBToGray_8u_C3C1R", {0, 102, 102}, 23, 20, {72}},
      {"kroiRGBToGray_8u_AC4C1R", {0, 102, 102}, 23, 15, {71}},
      {"kroiRGBToGray_8u_AC4C1R", {0, 102, 102}, 23, 16, {72}},

      {"kroiRGBToXYZ_8u_C3R", {255, 255, 255}, 23, 15, {242, 255, 255}},
      {"kroiRGBToXYZ_8u_C3R", {255, 255, 255}, 23, 16, {242, 254, 255}},
      {"kroiRGBToXYZ_8u_AC4R", {128, 128, 128}, 23, 19, {121, 128, 139}},
      {"kroiRGBToXYZ_8u_AC4R", {128, 128, 128}, 23, 20, {121, 127, 139}},
      {"kroiRGBToXYZ_16u_C3R", {65535, 65535, 65535}, 9, 0, {62288, 65535, 65535}},
      {"kroiXYZToRGB_8u_C3R", {200, 200, 200}, 23, 15, {241, 189, 181}},
      {"kroiXYZToRGB_8u_C3R", {200, 200, 200}, 23, 16, {240, 189, 181}},
      {"kroiXYZToRGB_8u_AC4R", {200, 200, 200}, 23, 19, {241, 189, 181}},
      {"kroiXYZToRGB_16s_AC4R", {29520, 32767, 32767}, 9, 0, {32767, 32525, 26617}},

      {"kroiRGBToYCC_8u_C3R", {0, 0, 165}, 23, 15, {13, 219, 127}},
      {"kroiRGBToYCC_8u_C3R", {0, 0, 165}, 23, 16, {13, 219, 126}},
      {"kroiRGBToYCC_8u_AC4R", {87, 87, 87}, 23, 19, {62}},
      {"kroiRGBToYCC_8u_AC4R", {87, 87, 87}, 23, 20, {61}},
      {"kroiRGBToYCC_16u_C3R", {65535, 0, 0}, 15, 11, {13976, 31532, 59646}},
      {"kroiRGBToYCC_16u_C3R", {65535, 0, 0}, 15, 12, {13976, 31532, 59645}},
      {"kroiRGBToYCC_16s_C3R", {32767, -32768, -32768}, 15, 12, {-18792, -1236, 26878}},
      {"kroiRGBToYCC_32f_C3R", {1, 0, 0}, 5, 0, {0.21326676f, 0.4811428f, 0.91013086f}},
      {"kroiYCCToRGB_8u_C3R", {67, 156, 137}, 23, 15, {90, 90, 90}},
      {"kroiYCCToRGB_8u_C3R", {67, 156, 137}, 23, 16, {91, 91, 91}},
      {"kroiYCCToRGB_8u_AC4R", {7, 154, 133}, 23, 19, {2, 13, 5}},
      {"kroiYCCToRGB_8u_AC4R", {7, 154, 133}, 23, 20, {2, 14, 5}},
      {"kroiYCCToRGB_16u_AC4R", {30992, 36526, 31378}, 15, 11, {35121, 47186, 34190}},
      {"kroiYCCToRGB_16u_AC4R", {30992, 36526, 31378}, 15, 12, {35121, 47186, 34191}},
      {"kroiYCCToRGB_16s_C3R", {-32766, 7324, 2441}, 9, 0, {-32766, -32766, -32766}},
  });
}

// XYZ and grey let floats outside 0 to 1 pass, while YCCToRGB clamps. For {1, 1, NAN} the NaN
// enters only red and green through c2; blue is 1.3584 + 2.2179 * (1 - 156 / 255.0), about 2.22,
// and is cut to 1.
TEST(LinearModels, TreatFloatsOutOfRangeEachInTheirOwnWay) {
  const struct {
    const char* name;
    Colour in, out;
  } kTable[] = {
      {"kroiRGBToXYZ_32f_C3R", {-1, 0, 0}, {-0.412453f, -0.212671f, 0}},
      {"kroiRGBToXYZ_32f_C3R", {0, NAN, 0}, {NAN, NAN, 0}},
      {"kroiXYZToRGB_32f_C3R", {0, NAN, 0}, {NAN, NAN, NAN}},
      {"kroiXYZToRGB_32f_C3R", {-0.0, 0, 0}, {-0.0, 0, 0}},
      {"kroiYCCToRGB_32f_C3R", {1, 1, NAN}, {NAN, NAN, 1}},
      {"kroiRGBToGray_32f_C3C1R", {4, 4, 4}, {4}},
  };
  for (const auto& [name, in, out] : kTable) {
    Call call(name, {5, 1});
    call.src.Fill(in);
    ASSERT_EQ(call.Run(), StatusOk);
    // Each column must match, so the vector and what follows it have to treat special values
    // alike.
    for (int x = 0; x < call.size.width; ++x) {
      // As text, NaN equals itself and -0 differs from 0.
      EXPECT_EQ(::testing::PrintToString(call.dst.Colour(x, 0, static_cast<int>(out.size()))),
                ::testing::PrintToString(out))
          << name << ", column " << x;
    }
  }
}

}  // namespace
}  // namespace kroqw::testing
