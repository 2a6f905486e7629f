// The exports whose headers let the destination be the source.
#include "tests/exports/every_export.h"

namespace kroqw::testing {
namespace {

bool MayRunInPlace(const Export& row) {
  if (row.src.type != row.dst.type || row.src.planes.size() != row.dst.planes.size()) return false;
  // The rows must take the same space in both formats, compared here for 16 pixels of the first
  // plane.
  if (row.src.planes[0].rowBytes(16) != row.dst.planes[0].rowBytes(16)) return false;
  const auto has = [&](const char* word) { return row.name.find(word) != std::string::npos; };
  if (row.family == "encode") return has("RGBToYCbCr_8u_P3R");
  if (row.family == "decode") return has("YCbCrToRGB_8u_P3R") || has("YUVToRGB_8u_P3R");
  return row.family != "resample" || has("_C2R");
}

TEST(Exports, GiveTheSameBytesInPlace) {
  int tried = 0;
  for (const Export& row : Catalogue()) {
    if (!MayRunInPlace(row)) continue;
    ++tried;
    for (const int width : {6, 46, 150}) {
      Call call(row, {width, 20});
      Random random;
      call.src.Randomize(random);
      const Bytes input = call.src.Contents();
      // The destination starts as the input in both runs, so bytes that an export leaves alone
      // cannot make them differ.
      call.dst.SetContents(input);
      ASSERT_EQ(call.Run(), StatusOk);
      const Bytes expected = call.dst.Contents();

      // With the source overwritten, a second run that still read it would give other bytes.
      call.src.Scribble(random);
      call.dst.SetContents(input);
      call.readsDestination = true;
      ASSERT_EQ(call.Run(), StatusOk);
      EXPECT_TRUE(call.dst.Contents() == expected) << row.Label() << ", width " << width;
    }
  }
  // Fails if the name filters no longer match any row, when the loop would pass without testing
  // anything.
  EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace kroqw::testing
