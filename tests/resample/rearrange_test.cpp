// The conversions that only move bytes, and what all conversions do with large images.
#include "kroqw/resample.h"
#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

// Tests the resampling conversions that take samples over without computing new ones, and the
// behaviour of large images. OnlyMovesBytes selects the rows, and MovedSample tells from the
// chroma blocks of both formats which source sample belongs at a destination pixel. Other tests
// cover swapping bytes in place and the order of error checks. The last one compares whole
// destinations, and the gaps between their rows, across several memory placements.
bool IsNamed(const Export& row, const char* word) { return row.name.find(word) != std::string::npos; }

bool OnlyMovesBytes(const Export& row) {
  return !IsNamed(row, "Filter") && !IsNamed(row, "Interlace") && row.multiple.width == 1;
}

// The result is the number of pixels, across and down, that share one chroma sample. It is taken
// from component 1, and at() throws for a format without one.
ImageSize ChromaBlock(const Format& format) {
  const Component& cb = format.components.at(1);
  return {cb.columnsShared, format.planes[cb.plane].rowsShared};
}

double MovedSample(const Export& row, const Image& src, int component, int x, int y) {
  if (component == 0) return src.Get(0, x, y);
  const ImageSize from = ChromaBlock(row.src), to = ChromaBlock(row.dst);
  // Four pixels across share a source sample and two rows share a destination sample, so
  // neighbouring destination samples take turns between the two source rows. Pixel (6, 5) reads
  // row 4 + 3 % 2 = 5.
  if (from.width == 4 && to.height == 2) return src.Get(component, x, y / 2 * 2 + x / 2 % 2);
  // The reverse case: the row's parity picks one of two source samples within four pixels. Pixel
  // (6, 5) reads column 4 + 2 = 6.
  if (from.height == 2 && to.width == 4) return src.Get(component, x / 4 * 4 + y % 2 * 2, y);
  // Otherwise the top left pixel of the destination's block supplies the sample.
  return src.Get(component, x - x % to.width, y - y % to.height);
}

TEST(Rearranging, TakesEachSampleFromItsPlace) {
  for (const Export& row : RowsOf("resample")) {
    if (!OnlyMovesBytes(row)) continue;
    const auto formula = [&](const Image& src, int k, int x, int y) { return MovedSample(row, src, k, x, y); };
    // 191 and 319 take a block of every length.
    for (const int width : {4, 16, 17, 64, 191, 319}) {
      EXPECT_EQ(LargestError(row, {width, 5}, formula), 0) << row.name << ", width " << width;
    }
  }
}

TEST(Rearranging, ChangesByteOrderInPlace) {
  for (const auto convert :
       {kroiYCbCr422ToCbYCr422_8u_C2R, kroiCbYCr422ToYCbCr422_8u_C2R, kroiYCbCr422ToYCrCb422_8u_C2R}) {
    const ImageSize size = {190, 2};
    Image image(kYuy2, size), expected(kYuy2, size);
    Random random;
    image.Randomize(random);
    const int step = static_cast<int>(image.Step());
    // The expected image has to be made first, while the source still holds the original order.
    ASSERT_EQ(convert(image.Row(0), step, expected.Row(0), step, size), StatusOk);
    ASSERT_EQ(convert(image.Row(0), step, image.Row(0), step, size), StatusOk);
    EXPECT_EQ(image.Contents(), expected.Contents());
  }
}

TEST(Rearranging, ReportsANullPlaneAfterAnEmptyRegionButBeforeASmallOne) {
  for (const Export& row : RowsOf("resample", "YCbCr420ToYCrCb420")) {
    Call call(row, {2, 2});
    call.pointers.nulled = 3;  // destination plane 1
    for (const ImageSize size : {ImageSize{0, 2}, {2, 0}, {1, 2}, {2, 1}}) {
      call.size = size;
      // The sizes with a zero side fail on size first. One by two and two by one are not empty, so
      // there the null plane is reported.
      EXPECT_EQ(call.Run(), size.width * size.height == 0 ? StatusBadSize : StatusNullPointer) << row.Label();
    }
  }
}

// The size passes every threshold for streaming. Misaligned, only the copies of a luma plane stream.
TEST(LargeImages, GiveTheSameBytesAtAnyAlignment) {
  constexpr ImageSize kSize = {1084, 968};
  constexpr Placement kPlacements[] = {{.flush = Flush::AtStart, .offset = 1, .padding = 5},
                                       {.flush = Flush::AtStart, .alignment = 16},
                                       {.flush = Flush::AtStart, .padding = 8}};
  for (const Export& row : RowsOf("resample")) {
    if (IsNamed(row, "Filter") || IsNamed(row, "Interlace")) continue;
    Bytes first;
    for (const Placement& placement : kPlacements) {
      Call call(row, kSize, {}, placement);
      // A new generator for each placement has to repeat the same pixels, since `first` is
      // compared across placements.
      Random random;
      call.src.Randomize(random);
      call.dst.Scribble(random);
      // The gaps are recorded after Scribble and before Run, so a write past the end of a row
      // shows as a change.
      const Bytes gaps = call.dst.Gaps();
      ASSERT_EQ(call.Run(), StatusOk) << row.name;
      if (first.empty()) first = call.dst.Contents();
      ASSERT_TRUE(call.dst.Contents() == first && call.dst.Gaps() == gaps) << row.name;
      // Rows can be compared directly only if both images keep luma in a plane of its own, hence
      // the plane counts.
      for (int y = 0; y < kSize.height && call.src.PlaneCount() > 1 && call.dst.PlaneCount() > 1; ++y) {
        ASSERT_TRUE(std::equal(call.src.Row(y), call.src.Row(y) + kSize.width, call.dst.Row(y))) << row.name;
      }
    }
  }
}

}  // namespace
}  // namespace kroqw::testing
