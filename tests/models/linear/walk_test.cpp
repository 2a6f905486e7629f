// What grey, XYZ, PhotoYCC and YCoCg have in common: vector against scalar code, and steps.
#include "kroqw/models.h"
#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

std::vector<Export> RowsNamed(std::initializer_list<const char*> words) {
  std::vector<Export> rows;
  for (const char* word : words) std::ranges::copy(RowsOf("models", word), std::back_inserter(rows));
  return rows;
}

// Random samples, and in an integer image also the ends and the middle of the range.
Bytes HardSamples(Image& image) {
  Random random;
  image.Randomize(random);
  Bytes bytes = image.Contents();
  constexpr uint8_t kEdges[] = {0, 0xff, 0x7f, 0x80};
  for (size_t k = 0; image.format().type < k32f && k < bytes.size(); ++k) {
    if (k / 1024 % 2 == 1) bytes[k] = kEdges[random.Between(0, 3)];
  }
  return bytes;
}

// The same pixels in wide rows, and in rows of one block that are too short for a vector.
TEST(LinearModels, VectorsAgreeWithScalars) {
  constexpr int kPixels = 1 << 16;
  for (const Export& row : RowsNamed({"Gray", "XYZ", "YCC", "YCoCg"})) {
    const int block = row.src.type >= k32f ? 1 : row.src.type == k8u ? 8 : 4;
    Call wide(row, {64, kPixels / 64}), narrow(row, {block, kPixels / block});
    const Bytes input = HardSamples(wide.src);
    for (Call* call : {&wide, &narrow}) {
      call->src.SetContents(input);
      call->dst.Fill(Colour(row.dst.components.size()));
      ASSERT_EQ(call->Run(), StatusOk);
    }
    EXPECT_TRUE(wide.dst.Contents() == narrow.dst.Contents()) << row.Label();
  }
}

TEST(LinearModels, SomeRoundTheirStepsToWholeSamples) {
  // The second row starts at byte 7, or at 6 when the step is rounded.
  const uint16_t src[] = {0, 0, 0, 0x1111, 0x2222, 0x2222, 0x2222};
  uint16_t dst[6] = {};
  constexpr float kFirstChannel[] = {1, 0, 0};
  ASSERT_EQ(kroiColorToGray_16u_C3C1R(src, 7, dst, 3, {1, 2}, kFirstChannel), StatusOk);
  EXPECT_EQ(dst[1], 0x1111);
  ASSERT_EQ(kroiGrayToRGB_16u_C1C3R(src, 7, dst, 6, {1, 2}), StatusOk);
  EXPECT_EQ(dst[3], 0x2211);
}

}  // namespace
}  // namespace kroqw::testing
