/*
 * Tests the encoders from RGB in two ways. RealValued computes in doubles what a component should
 * be, and the rows of the catalogue must stay within their own tolerance of it. Exact bytes are
 * then pinned where vector blocks and the leftover pixels of a row may round differently, which
 * the tolerance would hide. The remaining tests compare an export with itself at other widths, or
 * over planes that overlap.
 */
#include "kroqw/encode.h"

#include "tests/support/expect.h"
#include "tests/support/luma_chroma.h"

namespace kroqw::testing {
namespace {

// Maps a code from 0 to 255 to its gamma-coded value on the same scale, rounded to a whole code.
// Code 4 is below the 0.018 limit and gives 4.5 * 4 = 18; code 255 gives 255 * (1.099 - 0.099) =
// 255.
double Bt709Transfer(double code) {
  const double linear = code / 255;
  return std::nearbyint(linear < 0.018 ? 4.5 * code : 255 * (1.099 * std::pow(linear, 0.45) - 0.099));
}

// The component that `row` should make of the pixels that share it with (x, y).
double RealValued(const Export& row, const Image& rgb, int component, int x, int y) {
  const LumaChromaModel& model = ModelOf(row);
  // Weights the three channels of one pixel for this component. The transfer comes before the sum,
  // as it is not linear and would give another result afterwards.
  const auto at = [&](int column, int line) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
      const double sample = rgb.Get(k, column, line);
      sum += model.forward[component][k] * (row.transfersGamma ? Bt709Transfer(sample) : sample);
    }
    return sum;
  };

  const int columns = row.dst.components[component].columnsShared;
  const int rows = row.dst.planes[row.dst.components[component].plane].rowsShared;
  // Finds the corner of the block that shares the component, and cuts the block at the right edge:
  // in 47 columns shared by twos, x = 46 has left = 46 and count = 1.
  const int left = x - x % columns, top = y - y % rows, count = std::min(columns, rgb.size().width - left);
  double value = 0;
  if (row.filtersChroma && count == 2) {
    // The filter weights three columns by 1/4, 1/2 and 1/4, centred on the left pixel of the pair.
    // At the left edge the first term is 0 and the other weights stay as they are. A pair cut to
    // one pixel takes the plain average below.
    value = (left > 0 ? at(left - 1, y) / 4 : 0) + at(left, y) / 2 + at(left + 1, y) / 4;
  } else {
    // Dividing by `count` rather than `columns` averages just the pixels that exist: a full block
    // of 2 by 2 divides by 4, one cut to a single column by 2.
    for (int k = 0; k < count * rows; ++k) value += at(left + k % count, top + k / count) / (count * rows);
  }
  return std::clamp(value + model.offsets[component], model.lowest, model.highest);
}

TEST(Encoders, StayNearTheRealValuedFormula) {
  for (const Export& row : RowsOf("encode")) {
    const auto formula = [&](const Image& rgb, int k, int x, int y) { return RealValued(row, rgb, k, x, y); };
    EXPECT_LT(LargestError(row, {47, 200}, formula), row.tolerance) << row.name;
  }
}

// After the colour come the width and the column looked at. Neighbouring cases often differ in the
// column alone: in a row of 25, cyan has luma 169 at column 23 and 170 at column 24, where the
// tail begins. A change of block size or rounding moves such a border.
TEST(Encoders, RoundBlocksAndTailsAsTheyAlwaysHave) {
  ExpectKnownValues({
      {"kroiRGBToYCbCr_8u_P3R", {255, 0, 0}, 17, 0, {82, 90, 240}},
      {"kroiRGBToYCbCr_8u_AC4R", {0, 0, 255}, 17, 16, {41, 240, 110}},
      {"kroiRGBToYCbCr_8u_C3R", {0, 255, 255}, 25, 23, {169}},
      {"kroiRGBToYCbCr_8u_C3R", {0, 255, 255}, 25, 24, {170}},
      {"kroiRGBToYCbCr_8u_C3P3R", {255, 0, 255}, 16, 0, {107}},
      {"kroiRGBToYCbCr420_8u_C3P3R", {255, 0, 0}, 10, 7, {81}},
      {"kroiRGBToYCbCr420_8u_C3P3R", {255, 0, 0}, 10, 8, {82}},
      {"kroiRGBToYCbCr420_8u_C3P3R", {0, 255, 0}, 26, 22, {144, 54, 34}},
      {"kroiRGBToYCbCr420_8u_C3P3R", {0, 255, 0}, 26, 24, {145, 53, 34}},
      {"kroiBGRToYCrCb420_8u_AC4P3R", {0, 255, 0}, 16, 0, {145, 53, 34}},
      {"kroiBGRToYCbCr420_8u_AC4P2R", {0, 255, 0}, 16, 0, {145, 54, 34}},

      {"kroiBGRToYCbCr420_709CSC_8u_C3P3R", {255, 0, 0}, 16, 0, {63, 102, 240}},
      {"kroiBGRToYCbCr420_709HDTV_8u_AC4P3R", {0, 255, 0}, 28, 19, {182, 28, 10}},
      {"kroiBGRToYCbCr420_709HDTV_8u_AC4P3R", {0, 255, 0}, 28, 20, {182, 27, 9}},
      {"kroiBGRToYCbCr420_709HDTV_8u_AC4P3R", {0, 255, 0}, 8, 0, {182, 27, 9}},
      {"kroiBGRToCbYCr422_709HDTV_8u_C3C2R", {0, 0, 0}, 16, 0, {1, 128, 128}},
      {"kroiBGRToCbYCr422_709HDTV_8u_AC4C2R", {255, 255, 0}, 17, 16, {237, 1}},
      {"kroiBGRToCbYCr422_709HDTV_8u_AC4C2R", {0, 0, 255}, 16, 0, {18, 254}},
      {"kroiRGBToYCbCr422_8u_C3C2R", {0, 255, 0}, 17, 16, {145, 54}},
      {"kroiBGRToYCbCr422_8u_C3C2R", {0, 255, 0}, 17, 16, {145, 53}},

      {"kroiRGBToYUV_8u_C3P3R", {255, 255, 255}, 15, 7, {254, 127, 127}},
      {"kroiRGBToYUV_8u_C3P3R", {255, 255, 255}, 15, 8, {255, 128, 128}},
      {"kroiRGBToYUV_8u_C3R", {255, 255, 255}, 15, 7, {255, 128, 128}},
      {"kroiRGBToYUV_8u_P3R", {255, 255, 255}, 17, 16, {254, 128, 128}},
      {"kroiRGBToYUV_8u_AC4R", {255, 0, 0}, 16, 0, {76, 90, 255}},
      {"kroiRGBToYUV_8u_AC4P4R", {0, 0, 255, 77}, 17, 15, {29, 239, 102, 77}},
      {"kroiRGBToYUV420_8u_C3P3R", {255, 255, 255}, 18, 15, {254, 128, 128}},
      {"kroiRGBToYUV420_8u_C3P3R", {255, 255, 255}, 18, 16, {255, 128, 128}},
      {"kroiRGBToYUV422_8u_C3C2R", {0, 0, 0}, 18, 15, {0, 127, 127}},
      {"kroiRGBToYUV422_8u_C3C2R", {0, 0, 0}, 18, 16, {0, 128, 128}},
      {"kroiRGBToYUV422_8u_C3C2R", {0, 0, 255}, 16, 0, {29, 238}},
  });
}

TEST(Encoders, TakeAContiguousImageAsOneRowFrom256Pixels) {
  // 18 * 14 = 252 pixels are still done row by row, so column 16 falls in the tail and gives 255.
  // 18 * 16 = 288 run as one long row, where the same pixel lies inside a vector block and gives
  // 254.
  for (const auto& [height, luma] : {std::pair{14, 255}, std::pair{16, 254}}) {
    Call call("kroiRGBToYUV422_8u_C3P3", {18, height});
    call.src.Fill({255, 255, 255});
    ASSERT_EQ(call.Run(), StatusOk);
    EXPECT_EQ(call.dst.Get(0, 16, 0), luma) << "height " << height;
  }
}

// A pair is filtered by vector code in a wide row, and by scalar code where the row ends soon after it.
TEST(Encoders, FilterAlikeInVectorAndScalarCode) {
  for (const Export& row : RowsOf("encode", "RGBToCbYCr422")) {
    Call call(row, {32, 500});
    Random random;
    call.src.Randomize(random);
    ASSERT_EQ(call.Run(), StatusOk);
    const Bytes whole = call.dst.Contents();
    for (const int width : {14, 30}) {
      // The images stay as they are and just the converted width shrinks. Columns beyond it keep
      // the bytes of the wide run, so the whole destination must stay equal. Both widths are even,
      // so no pair is cut.
      call.size.width = width;
      ASSERT_EQ(call.Run(), StatusOk);
      EXPECT_EQ(call.dst.Contents(), whole) << row.name << ", width " << width;
    }
  }
}

TEST(Encoders, ConvertOverlappingPlanesPixelByPixel) {
  constexpr int kWidth = 50;
  for (const int shift : {-16, -15, -1, 0, 1, 15, 16}) {
    Bytes whole(400), single;
    Random().Fill(whole);
    single = whole;
    const auto convert = [&](uint8_t* first, int width) {
      const uint8_t* src[] = {first, first + 100, first + 200};
      // Luma lands on the green plane and the first chroma on the red one, moved by `shift`. With
      // a positive shift a pixel overwrites input of a later pixel, which a vector that loads
      // several pixels at once would read too early.
      uint8_t* dst[] = {first + 100 + shift, first + shift, first + 200};
      ASSERT_EQ(kroiRGBToYCbCr_8u_P3R(src, 0, dst, 0, {width, 1}), StatusOk);
    };
    // Starting at byte 20 keeps a shift of -16 inside the array.
    convert(&whole[20], kWidth);
    // One call per pixel, from left to right, defines the result: each pixel sees what the earlier
    // ones wrote.
    for (int x = 0; x < kWidth; ++x) convert(&single[20 + x], 1);
    EXPECT_EQ(whole, single) << "shift " << shift;
  }
}

}  // namespace
}  // namespace kroqw::testing
