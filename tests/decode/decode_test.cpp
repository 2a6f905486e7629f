#include "tests/support/expect.h"
#include "tests/support/luma_chroma.h"

namespace kroqw::testing {
namespace {

// The component of pixel (x, y) that a decoder takes.
double SampleOf(const Export& row, const Image& yuv, int component, int x, int y) {
  const bool interpolates = row.name.find("Filter") != std::string::npos && component > 0 && x % 2 == 1;
  if (interpolates && yuv.Has(component, x + 1, y))
    return std::ceil((yuv.Get(component, x, y) + yuv.Get(component, x + 1, y)) / 2);
  while (!yuv.Has(component, x, y)) --x;  // leftover columns borrow from the group before them
  return yuv.Get(component, x, y);
}

double RealValued(const Export& row, const Image& yuv, int component, int x, int y) {
  const LumaChromaModel& model = ModelOf(row.name);
  double sum = 0;
  for (int k = 0; k < 3; ++k) sum += model.inverse[component][k] * (SampleOf(row, yuv, k, x, y) - model.offsets[k]);
  return std::clamp(sum, 0.0, 255.0);
}

TEST(Decoders, StayNearTheRealValuedFormula) {
  for (const Export& row : RowsOf("decode", "_8u_")) {
    const auto formula = [&](const Image& yuv, int k, int x, int y) { return RealValued(row, yuv, k, x, y); };
    for (const int width : {32, 47}) EXPECT_LT(LargestError(row, {width, 100}, formula), 1.1) << row.name;
  }
}

TEST(Decoders, RoundBlocksAndTailsAsTheyAlwaysHave) {
  ExpectKnownValues({
      {"kroiYCbCrToRGB_8u_AC4R", {235, 128, 128}, 17, 0, {254, 254, 254}},
      {"kroiYCbCrToRGB_8u_C3R", {20, 128, 128}, 17, 16, {5, 5, 5}},
      {"kroiYCbCrToRGB_8u_C3R", {18, 197, 128}, 16, 0, {2, 0, 141}},
      {"kroiYCbCrToRGB_8u_P3R", {18, 197, 128}, 16, 0, {2, 0, 142}},
      {"kroiYCbCrToBGR_709CSC_8u_P3C3R", {0, 0, 3}, 17, 16, {0, 75, 0}},
      {"kroiYCbCrToBGR_709CSC_8u_P3C4R", {0, 0, 3}, 17, 16, {0, 76, 0, Call::kAlphaValue}},
      {"kroiYCbCrToRGB_8u_P3C4R", {0, 0, 10}, 9, 7, {0, 128, 0}},
      {"kroiYCbCrToRGB_8u_P3C4R", {0, 0, 10}, 9, 8, {0, 127, 0}},
      {"kroiYCbCr420ToRGB_8u_P3C3R", {141, 128, 128}, 26, 23, {145, 145, 145}},
      {"kroiYCbCr420ToRGB_8u_P3C3R", {141, 128, 128}, 26, 24, {146, 146, 146}},
      {"kroiYCbCr420ToBGR_709CSC_8u_P3C3R", {141, 128, 128}, 10, 7, {145, 145, 145}},
      {"kroiYCbCr420ToRGB_8u_P3C3R", {16, 128, 13}, 16, 0, {0, 93, 0}},
      {"kroiYCbCr420ToBGR_8u_P3C4R", {16, 128, 13}, 18, 0, {0, 94, 0, Call::kAlphaValue}},
      {"kroiYCbCr420ToBGR_8u_P3C4R", {16, 128, 13}, 18, 16, {0, 93, 0, Call::kAlphaValue}},
      {"kroiYCrCb420ToBGR_Filter_8u_P3C4R", {235, 128, 128}, 16, 15, {254, 254, 254}},
  });
}

}  // namespace
}  // namespace kroqw::testing
