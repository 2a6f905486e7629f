#include "kroqw/encode.h"

#include "tests/support/expect.h"
#include "tests/support/luma_chroma.h"

namespace kroqw::testing {
namespace {

// The component that `row` should make of the mean colour of the pixels that share it with (x, y).
double RealValued(const Export& row, const Image& rgb, int component, int x, int y) {
  const LumaChromaModel& model = ModelOf(row.name);
  const int columns = row.dst.components[component].columnsShared;
  const int rows = row.dst.planes[row.dst.components[component].plane].rowsShared;
  double sum = 0, count = 0;
  for (int dy = 0; dy < rows; ++dy) {
    for (int dx = 0; dx < columns && rgb.Has(0, x - x % columns + dx, y); ++dx, ++count) {
      for (int k = 0; k < 3; ++k)
        sum += model.forward[component][k] * rgb.Get(k, x - x % columns + dx, y - y % rows + dy);
    }
  }
  return std::clamp(sum / count + model.offsets[component], model.lowest, model.highest);
}

TEST(Encoders, StayNearTheRealValuedFormula) {
  for (const Export& row : RowsOf("encode")) {
    const auto formula = [&](const Image& rgb, int k, int x, int y) { return RealValued(row, rgb, k, x, y); };
    EXPECT_LT(LargestError(row, {47, 200}, formula), 1.0) << row.name;
  }
}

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
  });
}

TEST(Encoders, ConvertOverlappingPlanesPixelByPixel) {
  constexpr int kWidth = 50;
  for (const int shift : {-16, -15, -1, 0, 1, 15, 16}) {
    Bytes whole(400), single;
    Random().Fill(whole);
    single = whole;
    const auto convert = [&](uint8_t* first, int width) {
      const uint8_t* src[] = {first, first + 100, first + 200};
      uint8_t* dst[] = {first + 100 + shift, first + shift, first + 200};
      ASSERT_EQ(kroiRGBToYCbCr_8u_P3R(src, 0, dst, 0, {width, 1}), StatusOk);
    };
    convert(&whole[20], kWidth);
    for (int x = 0; x < kWidth; ++x) convert(&single[20 + x], 1);
    EXPECT_EQ(whole, single) << "shift " << shift;
  }
}

}  // namespace
}  // namespace kroqw::testing
