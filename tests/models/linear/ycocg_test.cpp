// YCoCg: the formulas, the way back, and what happens to values that do not fit.
#include <stdexcept>

#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

// Tests YCoCg in both directions: the forward conversion against its formula, the round trip
// through the matching inverse, and fixed results where values do not fit. IsReversible separates
// the _Rev_ rows, which have doubled chroma and must come back exactly, from the others, which may
// be off by one. InverseOf pairs a forward row with its way back, so the result of one Call can
// feed the next.
bool IsReversible(const Export& row) { return row.name.find("_Rev_") != std::string::npos; }

const Export& InverseOf(const Export& forward) {
  for (const Export& row : RowsOf("models", "YCoCgTo")) {
    const bool undoes = row.src.name == forward.dst.name && row.dst.name == forward.src.name;
    // The row is looked up again with Find because `row` refers into the list from RowsOf, which
    // need not outlive this function.
    if (undoes && IsReversible(row) == IsReversible(forward)) return Find(row.name);
  }
  throw std::out_of_range(forward.name + " has no inverse");
}

TEST(YCoCg, StaysNearTheRealValuedFormula) {
  for (const Export& row : RowsOf("models", "ToYCoCg")) {
    if (IsReversible(row) && row.src.type == row.dst.type) continue;  // wraps
    const double gain = IsReversible(row) ? 2 : 1, offset = row.dst.type == k8u ? 128 : 0;
    const auto formula = [&](const Image& input, int k, int x, int y) {
      const Colour rgb = input.Colour(x, y);
      const double mean = (rgb[0] + rgb[2]) / 2;
      // For the bytes {255, 0, 0} the mean is 127.5, so luma is 63.75 and the chroma values are
      // 128 + 127.5 and 128 - 63.75. The table below has them as 64, 255 and 64.
      return k == 0 ? (rgb[1] + mean) / 2 : offset + gain * (k == 1 ? rgb[0] - rgb[2] : rgb[1] - mean) / 2;
    };
    EXPECT_LE(LargestError(row, {47, 100}, formula), row.tolerance) << row.name;
  }
}

TEST(YCoCg, ComesBackExactlyWhenReversibleAndOtherwiseWithinOne) {
  for (const Export& row : RowsOf("models", "ToYCoCg")) {
    Call forward(row, {47, 100}), inverse(InverseOf(row), forward.size);
    Random random;
    forward.src.Randomize(random);
    if (IsReversible(row)) {
      const double low = row.src.type == k8u ? 0 : -32768, high = row.src.type == k8u ? 255 : 32767;
      for (int x = 0; x < forward.size.width; ++x) {
        // Three bits of x choose the ends of the range for three channels, so the first row runs
        // through all eight extreme colours every eight columns.
        forward.src.SetColour(x, 0, {x & 1 ? high : low, x & 2 ? high : low, x & 4 ? high : low});
      }
    }
    ASSERT_EQ(forward.Run(), StatusOk);
    inverse.src.SetContents(forward.dst.Contents());
    ASSERT_EQ(inverse.Run(), StatusOk);
    for (int y = 0; y < forward.size.height; ++y) {
      for (int x = 0; x < forward.size.width; ++x) {
        for (int k = 0; k < 3; ++k) {
          ASSERT_NEAR(inverse.dst.Get(k, x, y), forward.src.Get(k, x, y), IsReversible(row) ? 0 : 1) << row.name;
        }
      }
    }
  }
}

// For {-32768, 32767, -32768} the last component is 65535 / 2 = 32767.5: blocks give 32767, while
// the tail goes up to 32768 and wraps to -32768. Likewise 70000 narrows to 70000 - 65536 = 4464.
TEST(YCoCg, WrapsAndSaturatesAsItAlwaysHas) {
  ExpectKnownValues({
      {"kroiRGBToYCoCg_8u_C3P3R", {255, 0, 0}, 17, 0, {64, 255, 64}},
      {"kroiYCoCgToRGB_8u_P3C3R", {64, 255, 64}, 17, 0, {255, 0, 1}},
      {"kroiBGRToYCoCg_8u16s_C3P3R", {0, 0, 255}, 17, 0, {64, -127, -64}},
      {"kroiBGRToYCoCg_Rev_8u16s_C4P3R", {255, 0, 0}, 17, 0, {63, 255, -127}},
      {"kroiYCoCgToBGR_16s8u_P3C4R", {32767, 0, 1}, 17, 0, {255, 0, 255, Call::kAlphaValue}},
      {"kroiYCoCgToBGR_16s8u_P3C3R", {32767, 0, 1}, 17, 16, {255, 0, 255}},
      {"kroiSBGRToYCoCg_16s_C4P3R", {-32768, 32767, -32768}, 15, 11, {0, 0, 32767}},
      {"kroiSBGRToYCoCg_16s_C4P3R", {-32768, 32767, -32768}, 15, 12, {0, 0, -32768}},
      {"kroiSBGRToYCoCg_16s_C3P3R", {32767, 0, -32768}, 15, 0, {0, 32767, 0}},
      {"kroiSBGRToYCoCg_16s32s_C3P3R", {32767, 0, -32768}, 16, 0, {0, 32768, 0}},
      {"kroiSBGRToYCoCg_Rev_16s_C3P3R", {32767, 0, -32768}, 9, 0, {16383, -1, -32767}},
      {"kroiYCoCgToSBGR_32s16s_P3C4R", {70000, 0, 0}, 16, 0, {4464, 4464, 4464, Call::kAlphaValue}},
  });
}

}  // namespace
}  // namespace kroqw::testing
