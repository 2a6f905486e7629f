/*
 * Checks the v210 decoders on packed 10-bit words, six pixels to four words. Sample unpacks a
 * component by the table of places, and a real-valued formula built on it judges whole and partial
 * groups. Hand-packed words then pin the rounding of a half, and direct calls the order of the
 * argument checks.
 */
#include "kroqw/decode.h"
#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

// Where each pixel of a group has its Y, Cb and Cr: 10 x word + field.
constexpr int kPlaces[6][3] = {{1, 0, 2}, {10, 0, 2}, {12, 11, 20}, {21, 11, 20}, {30, 22, 31}, {32, 22, 31}};

// For x = 8 the luma place is 12: word 1 of the second group, so word 5 of the row, shifted by 20.
int Sample(const Image& v210, int component, int x, int y) {
  const int place = kPlaces[x % 6][component];
  return (v210.Row<uint32_t>(y)[x / 6 * 4 + place / 10] >> (place % 10 * 10)) & 1023;
}

TEST(V210, DecodesEveryPixelOfWholeAndPartialGroups) {
  for (const Export& row : RowsOf("decode", "v210")) {
    const auto formula = [&](const Image& v210, int component, int x, int y) -> double {
      const double luma = Sample(v210, 0, x, y);
      if (row.dst.components.size() == 1) return luma;
      const double cb = Sample(v210, 1, x, y) - 512, cr = Sample(v210, 2, x, y) - 512;
      const double rgb[] = {luma + 1.54 * cr, luma - 0.459 * cr - 0.183 * cb, luma + 1.816 * cb};
      return std::clamp(rgb[component], 0.0, 1023.0);
    };
    // Twelve widths from 48 on meet each remainder by 6 twice.
    for (int width = 48; width < 60; ++width) {
      // A rounded half is off by exactly 0.5, so the strict bound must lie just above it.
      EXPECT_LT(LargestError(row, {width, 20}, formula), 0.5001) << row.name << ", width " << width;
    }
  }
}

TEST(V210, RoundsHalvesUp) {
  // Y 100, Cb 512, Cr 537: red is 138.5. Six pixels of it, in vector and in scalar code.
  constexpr uint32_t kY = 100, kCb = 512, kCr = 537;
  constexpr uint32_t kGroup[] = {kCb | kY << 10 | kCr << 20, kY | kCb << 10 | kY << 20, kCr | kY << 10 | kCb << 20,
                                 kY | kCr << 10 | kY << 20};
  Call call("kroiYUV422v210ToRGB_709HDTV_32u16u_C3", {30, 1});
  for (int word = 0; word < 20; ++word) call.src.Row<uint32_t>(0)[word] = kGroup[word % 4];
  ASSERT_EQ(call.Run(), StatusOk);
  // Rounding ties to even would give 138 for red.
  for (int x = 0; x < 30; ++x) EXPECT_EQ(call.dst.Colour(x, 0), (Colour{139, 89, 100})) << x;
}

TEST(V210, TakesAStepBelowOneForABadSize) {
  const uint32_t word = 0;
  uint16_t gray = 1;
  EXPECT_EQ(kroiYUV422v210ToGray_709HDTV_32u16u_C3C1(&word, 0, &gray, 1, {1, 1}), StatusBadSize);
  EXPECT_EQ(kroiYUV422v210ToGray_709HDTV_32u16u_C3C1(&word, 1, &gray, -1, {1, 1}), StatusBadSize);
  // Both steps are bad here too, so the null pointer is reported first.
  EXPECT_EQ(kroiYUV422v210ToGray_709HDTV_32u16u_C3C1(&word, 0, nullptr, 0, {1, 1}), StatusNullPointer);
  EXPECT_EQ(gray, 1);
}

}  // namespace
}  // namespace kroqw::testing
