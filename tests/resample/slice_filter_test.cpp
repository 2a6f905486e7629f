/*
 * Checks two vertical filters for 4:2:0 images, one with packed 4:2:2 output and one with planar
 * 4:2:0, down to the exact rounding of each row. Whole images go through the catalogue rows that
 * Find returns and are compared with Truncated plus 0 or 1. The slice tests pass a position of
 * their own through RunAt and look at which rows were written or which status came back.
 */
#include "kroqw/resample.h"
#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

constexpr char kPacked[] = "kroiYCbCr420ToYCbCr422_Filter_8u_P2C2R";
constexpr char kPlanar[] = "kroiYCbCr420ToYCrCb420_Filter_8u_P2P3R";

// Run would use the arguments of the catalogue row; this passes the chosen position instead. Names
// other than kPacked go to the planar function.
Status RunAt(Call& call, SlicePosition position) {
  return call.row.name == kPacked ? call.Invoke(kroiYCbCr420ToYCbCr422_Filter_8u_P2C2R, position)
                                  : call.Invoke(kroiYCbCr420ToYCrCb420_Filter_8u_P2P3R, position);
}

// Sums are shifted down without rounding: luma rows of 10, 20 and 31 give 81 >> 2 = 20. Rows
// outside the image repeat its edge row.
double Truncated(const Image& src, int component, int x, int y) {
  const int height = src.size().height;
  const auto at = [&](int row) { return static_cast<int>(src.Get(component, x, std::clamp(row, 0, height - 1))); };
  if (component == 0) return (at(y - 1) + 2 * at(y) + at(y + 1)) >> 2;
  // The last pair of rows has no chroma below it and repeats the average above: at height 8, y
  // from 4 to 7 uses rows 4 and 6. At height 2, upper is -2 and clamping makes both terms row 0.
  const int upper = std::min(y & ~1, height - 4);
  return (at(upper) + at(upper + 2)) >> 1;
}

TEST(SliceFilter, LiftsTheRowsThatItAlwaysHas) {
  // A digit a row. The slices have 4, 4 and 2 rows.
  const struct {
    std::string label, luma, chroma;
  } kLifts[] = {
      {kPlanar, "11", "00"},
      {kPlanar, "11111111", "11111111"},
      {kPlanar + std::string("/slices"), "0000000000", "0000000000"},
      {kPacked, "11", "00"},
      {kPacked, "11111111", "11000011"},
      {kPacked + std::string("/slices"), "1011111100", "1111111100"},
  };
  for (const auto& lifts : kLifts) {
    const auto formula = [&](const Image& src, int k, int x, int y) {
      // A '1' lifts its row by one: packed chroma at height 8 is lifted in rows 0, 1, 6 and 7.
      return std::min(255.0, Truncated(src, k, x, y) + ((k == 0 ? lifts.luma : lifts.chroma)[y] - '0'));
    };
    EXPECT_EQ(LargestError(Find(lifts.label), {190, static_cast<int>(lifts.luma.size())}, formula), 0) << lifts.label;
  }
}

TEST(SliceFilter, Saturates) {
  // A lift of 255 would wrap to 0 in a byte if it did not saturate.
  ExpectKnownValues({{kPacked, {255, 255, 255}, 2, 0, {255, 255, 255}}, {kPlanar, {255, 0, 255}, 2, 0, {255, 0, 255}}});
}

TEST(SliceFilter, TopSliceLeavesItsLastRowsToTheNext) {
  const struct {
    const char* name;
    int height, lumaRows, chromaRows;  // written, in rows of the image
  } kCases[] = {{kPacked, 2, 2, 2}, {kPlanar, 2, 1, 0}, {kPacked, 6, 4, 4}, {kPlanar, 6, 4, 4}};
  for (const auto& [name, height, lumaRows, chromaRows] : kCases) {
    // The images keep six rows even when two are asked for, so a write below the region shows up
    // in the loop.
    Call call(name, {30, 6});
    call.src.Fill({100, 100, 100});
    call.dst.Fill({0, 0, 0});
    call.size.height = height;
    ASSERT_EQ(RunAt(call, SliceTop), StatusOk);
    for (int y = 0; y < 6; ++y) {
      EXPECT_EQ(call.dst.Get(0, 29, y) != 0, y < lumaRows) << name << ", row " << y << " of " << height;
      EXPECT_EQ(call.dst.Get(1, 29, y) != 0, y < chromaRows) << name << ", row " << y << " of " << height;
    }
  }
}

TEST(SliceFilter, RefusesAnUnknownPositionAfterAllOtherChecks) {
  for (const char* name : {kPacked, kPlanar}) {
    Call call(name, {8, 8});
    call.src.Fill({1, 2, 3});
    const Bytes before = call.dst.Contents();
    for (const SlicePosition position : {0u, 2u, 5u, 8u, 17u, 20u, ~1u}) {
      EXPECT_EQ(RunAt(call, position), StatusBadArgument) << name << ", " << position;
    }
    EXPECT_EQ(call.dst.Contents(), before);
    // 23 is 16 + 4 + 2 + 1, and 31 and ~0u include these bits, whereas ~1u lacks the lowest. These
    // calls may write, so the comparison with `before` comes first.
    for (const SlicePosition position : {23u, 31u, ~0u}) EXPECT_EQ(RunAt(call, position), StatusOk) << position;
    // Size and position are both bad here, and the size must be what is reported.
    call.size.height = 1;
    EXPECT_EQ(RunAt(call, 0), StatusBadSize);
  }
}

}  // namespace
}  // namespace kroqw::testing
