/*
 * Checks the 8-bit decoders against a real-valued model and against exact values. For the model,
 * SampleOf picks the samples of a pixel, RealValued weighs them, and the largest error must stay
 * below the tolerance of the export's row. The exact values pin what a tolerance lets through,
 * such as neighbouring columns of one colour that decode one apart. The last test shows the height
 * of an image changing a pixel of its first row.
 */
#include "tests/support/expect.h"
#include "tests/support/luma_chroma.h"

namespace kroqw::testing {
namespace {

// The component of pixel (x, y) that a decoder takes.
double SampleOf(const Export& row, const Image& yuv, int component, int x, int y) {
  // Only odd columns of chroma are interpolated. Samples 10 and 13 have the mean 11.5, which ceil
  // takes to 12; an odd column without a right neighbour falls through to its own sample.
  const bool interpolates = row.interpolatesChroma && component > 0 && x % 2 == 1;
  if (interpolates && yuv.Has(component, x + 1, y))
    return std::ceil((yuv.Get(component, x, y) + yuv.Get(component, x + 1, y)) / 2);
  while (!yuv.Has(component, x, y)) --x;  // leftover columns borrow from the group before them
  return yuv.Get(component, x, y);
}

double RealValued(const Export& row, const Image& yuv, int component, int x, int y) {
  // Here component is an output channel, while k runs over the source's luma and chroma. The sum
  // is clamped but not rounded, so the tolerance must also cover the decoder's rounding.
  const LumaChromaModel& model = ModelOf(row);
  double sum = 0;
  for (int k = 0; k < 3; ++k) sum += model.inverse[component][k] * (SampleOf(row, yuv, k, x, y) - model.offsets[k]);
  return std::clamp(sum, 0.0, 255.0);
}

TEST(Decoders, StayNearTheRealValuedFormula) {
  for (const Export& row : RowsOf("decode", "_8u_")) {
    const auto formula = [&](const Image& yuv, int k, int x, int y) { return RealValued(row, yuv, k, x, y); };
    // 32 is a multiple of 16, while 45 and 47 leave 13 and 15 columns over.
    for (const int width : {32, 45, 47}) EXPECT_LT(LargestError(row, {width, 100}, formula), row.tolerance) << row.name;
  }
}

TEST(Decoders, RoundBlocksAndTailsAsTheyAlwaysHave) {
  // A row gives the export, the source colour, the width, the column and the expected pixel. With
  // a luma scale of 1.164, Y 141 gives 1.164 * 125 = 145.5, and at width 26 column 23 expects 145
  // but column 24 expects 146. So moving the boundary between blocks and tail, or changing either
  // rounding, breaks rows here.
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

      {"kroiCbYCr422ToBGR_709HDTV_8u_C2C3R", {0, 0, 203}, 14, 7, {116}},
      {"kroiCbYCr422ToBGR_709HDTV_8u_C2C3R", {0, 0, 203}, 14, 8, {115}},
      {"kroiCbYCr422ToBGR_8u_C2C4R", {0, 0, 21}, 17, 15, {0, 118, 0}},
      {"kroiCbYCr422ToBGR_8u_C2C4R", {0, 0, 21}, 17, 16, {0, 119, 0}},
      {"kroiYCbCr422ToRGB_8u_C2P3R", {0, 0, 35}, 14, 11, {0, 106, 0}},
      {"kroiYCbCr422ToRGB_8u_C2P3R", {0, 0, 35}, 14, 12, {0, 107, 0}},
      {"kroiYCrCb422ToRGB_8u_C2C3R", {0, 0, 50}, 6, 3, {0, 95, 0}},
      {"kroiYCrCb422ToRGB_8u_C2C3R", {0, 0, 50}, 6, 4, {0, 94, 0}},
      {"kroiYCbCr422ToBGR_8u_P3C3R", {100, 128, 128}, 16, 0, {97, 97, 97}},
      {"kroiYCbCr411ToBGR_8u_P3C3R", {0, 0, 27}, 5, 4, {0, 114, 0}},
      {"kroiYCbCr411ToBGR_8u_P3C3R", {0, 0, 27}, 18, 17, {0, 114, 0}},
      {"kroiYCbCr411ToBGR_8u_P3C3R", {0, 0, 27}, 19, 18, {0, 113, 0}},

      {"kroiYUVToRGB_8u_C3R", {0, 0, 0}, 9, 7, {0, 124, 0}},
      {"kroiYUVToRGB_8u_C3R", {0, 0, 0}, 9, 8, {0, 125, 0}},
      {"kroiYUVToRGB_8u_P3C3R", {0, 0, 3}, 31, 15, {0, 122, 0}},
      {"kroiYUVToRGB_8u_P3C3R", {0, 0, 3}, 31, 16, {0, 123, 0}},
      {"kroiYUV420ToRGB_8u_P3C3R", {100, 29, 128}, 18, 15, {100, 138, 0}},
      {"kroiYUV420ToRGB_8u_P3C3R", {100, 29, 128}, 18, 16, {100, 139, 0}},
      {"kroiYUV420ToBGR_8u_P3C3R", {100, 29, 128}, 18, 15, {100, 139, 0}},
      {"kroiYUV420ToRGB_8u_P3AC4R", {100, 5, 128}, 14, 11, {100, 149, 0, 0}},
      {"kroiYUV420ToRGB_8u_P3AC4R", {100, 5, 128}, 14, 12, {100, 148, 0, 0}},
      {"kroiYUV422ToRGB_8u_P3AC4R", {100, 96, 128}, 10, 7, {100, 113, 35, 0}},
      {"kroiYUV422ToRGB_8u_P3AC4R", {100, 96, 128}, 10, 8, {100, 112, 34, 0}},
      {"kroiYUV422ToRGB_8u_C2C3R", {100, 96, 128}, 18, 15, {100, 112, 34}},
      {"kroiYUV422ToRGB_8u_C2C3R", {100, 96, 128}, 18, 16, {100, 113, 35}},
      {"kroiYUV422ToRGB_8u_C2C3R", {100, 96}, 1, 0, {63, 131, 34}},
      {"kroiYUV422ToRGB_8u_P3R", {100, 29, 128}, 7, 5, {100, 139, 0}},
      {"kroiYUV422ToRGB_8u_P3R", {100, 29, 128}, 7, 6, {100, 138, 0}},
  });
}

TEST(Decoders, TakeAContiguousImageAsOneRowFrom256Pixels) {
  // 18 * 14 = 252 pixels stay below 256 and 18 * 15 = 270 do not. Taken as one row, the larger
  // image no longer has pixel 16 near the end of a row, and its green changes from 139 to 138.
  for (const auto& [height, green] : {std::pair{14, 139}, std::pair{15, 138}}) {
    Call call("kroiYUV422ToRGB_8u_P3", {18, height});
    call.src.Fill({100, 29, 128});
    ASSERT_EQ(call.Run(), StatusOk);
    EXPECT_EQ(call.dst.Get(1, 16, 0), green) << "height " << height;
  }
}

}  // namespace
}  // namespace kroqw::testing
