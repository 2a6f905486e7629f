// The conversions that compute chroma, against their formulas in plain integers.
#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

// A chroma plane, by its own rows and columns.
struct ChromaPlane {
  const Image& image;
  int component;

  // Image sizes are in pixels, so dividing by the pixels that share a sample gives the plane's own
  // width.
  int Columns() const { return image.size().width / Place().columnsShared; }
  int Rows() const { return image.size().height / RowsShared(); }

  // Beyond an edge, the sample at the edge.
  int operator()(int row, int column) const {
    // Image::Get expects pixel coordinates, hence the multiplication after clamping. Rows are
    // clamped at both ends because formulas ask for row -1; columns only at the right, so callers
    // must not pass a negative one.
    return static_cast<int>(image.Get(component, std::min(column, Columns() - 1) * Place().columnsShared,
                                      std::clamp(row, 0, Rows() - 1) * RowsShared()));
  }

  const Component& Place() const { return image.format().components[component]; }
  int RowsShared() const { return image.format().planes[Place().plane].rowsShared; }
};

// formula(source plane, row, column) is a sample of a chroma plane of the destination. Luma is copied.
void ExpectChroma(const char* word, int (*formula)(const ChromaPlane&, int, int), std::vector<int> heights) {
  for (const Export& row : RowsOf("resample", word)) {
    const auto sample = [&](const Image& src, int k, int x, int y) -> double {
      if (k == 0) return src.Get(0, x, y);
      return formula({src, k}, y / row.dst.planes.back().rowsShared, x / row.dst.components[k].columnsShared);
    };
    for (const int width : {4, 64, 68, 128, 132, 254, 380}) {
      for (const int height : heights) {
        // The width is cut to a multiple that the row accepts. The error must be exactly 0, since
        // the formulas reproduce the integer rounding too.
        EXPECT_EQ(LargestError(row, row.Converted({width - width % row.multiple.width, height}), sample), 0)
            << row.name << ", " << width << " x " << height;
      }
    }
  }
}

TEST(Interlaced, BlendsEachFieldDown) {
  const auto formula = [](const ChromaPlane& s, int j, int i) {
    // Both source rows have the parity of j, so the fields never mix. Row 0 blends rows 0 and 2 at
    // 3 to 1, row 1 blends rows 1 and 3 at 1 to 3. Samples 10 and 20 at 3 to 1 give (30 + 20 + 2)
    // >> 2 = 13.
    return j % 2 == 0 ? (3 * s(2 * j, i) + s(2 * j + 2, i) + 2) >> 2 : (s(2 * j - 1, i) + 3 * s(2 * j + 1, i) + 2) >> 2;
  };
  ExpectChroma("420_Interlace", formula, {4, 12});
}

TEST(Interlaced, BlendsEachFieldUp) {
  const auto formula = [](const ChromaPlane& s, int y, int i) {
    // Row y = 2 takes near row 0 and far row 2, with weights 5 and 3; y = 4 takes near row 2 and
    // far row 0, with 7 and 1.
    const int near = y / 4 * 2 + y % 2, far = y % 4 < 2 ? near - 2 : near + 2;
    // This must precede the lookup: for y = 1 the far row is -1, which ChromaPlane would clamp to
    // row 0, a row of the other field.
    if (far < 0 || far >= s.Rows()) return s(near, i);
    const int weight = y % 4 == 0 || y % 4 == 3 ? 7 : 5;
    return (weight * s(near, i) + (8 - weight) * s(far, i) + 4) >> 3;
  };
  ExpectChroma("422_Interlace", formula, {4, 16});
}

TEST(FourTaps, InterpolateOddRowsAndSaturate) {
  const auto formula = [](const ChromaPlane& s, int y, int i) {
    const int j = y / 2;
    if (y % 2 == 0) return s(j, i);
    // The weights add up to 16, but the negative ones can overshoot: inner samples of 255 between
    // outer zeros give 4598 >> 4 = 287, so the clamp is needed.
    return std::clamp((9 * (s(j, i) + s(j + 1, i)) - s(j - 1, i) - s(j + 2, i) + 8) >> 4, 0, 255);
  };
  ExpectChroma("422_Filter_8u_P3R", formula, {8, 16});
  ExpectChroma("422_Filter_8u_P2P3R", formula, {8, 16});
}

// The rounding of the means that follow sample `column` of a plane that is doubled in width.
int RoundingAt(const ChromaPlane& s, int column) { return column < (s.Columns() - 1) / 16 * 16; }

int Widened(const ChromaPlane& s, int row, int i) {
  // An even i averages a sample with itself and returns it unchanged. An odd i takes the mean of
  // two neighbours: 10 and 11 give 11 left of the boundary and 10 from there on.
  return (s(row, i / 2) + s(row, i / 2 + i % 2) + RoundingAt(s, i / 2)) >> 1;
}

TEST(QuarterWidth, EnlargesRoundingUpOnlyLeftOfItsBoundary) {
  ExpectChroma("411To420", [](const ChromaPlane& s, int j, int i) { return Widened(s, 2 * j, i); }, {4, 8});
  const auto from1620 = [](const ChromaPlane& s, int j, int i) {
    // The last row has no row below it to blend with, and it repeats samples without widening them
    // by means.
    if (j == 2 * s.Rows() - 1) return s(j / 2, i / 2);
    // Rounding happens twice, first across and then down, so a single mean of four samples would
    // not give the same result.
    return (Widened(s, j / 2, i) + Widened(s, j / 2 + j % 2, i) + RoundingAt(s, i / 2)) >> 1;
  };
  ExpectChroma("1620To420", from1620, {4, 12});
}

TEST(QuarterWidth, ReducesRoundingUpOnlyLeftOfItsBoundary) {
  ExpectChroma("420To1620", [](const ChromaPlane& s, int j, int i) { return s(2 * j, 2 * i); }, {4, 12});
  const auto to411 = [](const ChromaPlane& s, int y, int i) {
    // Even rows return the source sample itself, odd rows the mean with the next row. With 190
    // source columns, 190 / 64 * 32 = 64, so i up to 63 rounds up.
    return (s(y / 2, 2 * i) + s(y / 2 + y % 2, 2 * i) + (i < s.Columns() / 64 * 32)) >> 1;
  };
  ExpectChroma("420To411", to411, {2, 6});
}

}  // namespace
}  // namespace kroqw::testing
