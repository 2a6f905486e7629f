// How LUV and Lab go through memory: batches and leftovers, steps, and images that overlap.
#include "kroqw/models.h"
#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

TEST(LuvAndLab, GiveTheSameInBatchesAsInNarrowRows) {
  for (const char* model : {"LUV", "Lab"}) {
    for (const Export& row : RowsOf("models", model)) {
      const int narrowWidth = row.src.type == k8u ? 8 : 4;  // whole blocks, but less than a batch
      Call wide(row, {32 * narrowWidth, 1}), narrow(row, {narrowWidth, 32});
      Random random;
      wide.src.Randomize(random);
      narrow.src.SetContents(wide.src.Contents());
      ASSERT_EQ(wide.Run(), StatusOk);
      narrow.dst.SetContents(wide.dst.Contents());  // for the fourth channel
      // Clears the three colours taken over from the wide result, as otherwise a run that wrote
      // nothing would still compare equal.
      narrow.dst.Fill({0, 0, 0});
      ASSERT_EQ(narrow.Run(), StatusOk);
      EXPECT_EQ(wide.dst.Contents(), narrow.dst.Contents()) << row.name;
    }
  }
}

// How many bytes apart two rows of one pixel are written, given a step of 15.
template <class In, class Out>
ptrdiff_t RowDistance(Status (*function)(const In*, int, Out*, int, ImageSize)) {
  const In src[3] = {};
  alignas(Out) std::array<uint8_t, 32> dst;
  dst.fill(0x55);
  EXPECT_EQ(function(src, 0, reinterpret_cast<Out*>(dst.data()), 15, {1, 2}), StatusOk);
  const auto lastWritten = std::find_if(dst.rbegin(), dst.rend(), [](uint8_t byte) { return byte != 0x55; });
  // The count of bytes up to and including the last written one, less one pixel of three samples,
  // is where the second row starts: for 16-bit output, 20 - 6 = 14.
  return dst.rend() - lastWritten - 3 * sizeof(Out);
}

// The sample type alone does not decide this: both 32f LUV functions take floats, yet one rounds
// 15 down to 12 and the other uses it to the byte.
TEST(LuvAndLab, RoundOnlySomeStepsToWholeSamples) {
  EXPECT_EQ(RowDistance(kroiRGBToLUV_16u_C3R), 14);
  EXPECT_EQ(RowDistance(kroiLUVToRGB_16s_AC4R), 14);
  EXPECT_EQ(RowDistance(kroiLUVToRGB_32f_C3R), 12);
  EXPECT_EQ(RowDistance(kroiRGBToLUV_32f_C3R), 15);
  EXPECT_EQ(RowDistance(kroiBGRToLab_8u16u_C3R), 15);
  EXPECT_EQ(RowDistance(kroiLabToRGB_32f_C3R), 15);
}

TEST(PlanarLab, ConvertsOverlappingPlanesPixelAfterPixel) {
  constexpr int kWidth = 37, kSteps[3] = {};
  const auto convert = [&](float* memory, const std::array<int, 3>& starts, int width) {
    const float* const src[] = {memory + 100, memory + 200, memory + 300};
    float* const dst[] = {memory + starts[0], memory + starts[1], memory + starts[2]};
    EXPECT_EQ(kroiLabToRGB_32f_P3R(src, kSteps, dst, kSteps, {width, 1}), StatusOk);
  };
  // The planes are read at 100, 200 and 300. In place comes first; then results land one float
  // ahead of the third source, 15 and 16 ahead of the first, one behind the third, and last on
  // each other, 3 apart. The highest index used is 403 + 36 = 439, within the 500.
  const std::array<int, 3> kStarts[] = {{100, 200, 300}, {301, 0, 400}, {0, 115, 400}, {0, 116, 299}, {0, 400, 403}};
  for (const auto& starts : kStarts) {
    std::vector<float> atOnce(500);
    Random random;
    for (float& sample : atOnce) sample = static_cast<float>(random.Real(0, 100));
    std::vector<float> oneByOne = atOnce;
    convert(atOnce.data(), starts, kWidth);
    // One call per pixel fixes the order that the wide call must reproduce: each pixel is written
    // before the next is read.
    for (int x = 0; x < kWidth; ++x) convert(oneByOne.data() + x, starts, 1);
    EXPECT_EQ(atOnce, oneByOne) << ::testing::PrintToString(starts);
  }
}

TEST(PlanarLab, ChecksAllBitsOfALongSize) {
  double sample = 0;
  double* const planes[] = {&sample, &sample, &sample};
  // This is -4294967295, whose low 32 bits are 1, so a size cut to 32 bits would pass as a valid
  // 1.
  constexpr int64_t kSteps[3] = {}, kLooksLikeOne = 1 - (int64_t{1} << 32);
  EXPECT_EQ(kroiRGBToLab_64f_P3R_L(planes, kSteps, planes, kSteps, {kLooksLikeOne, 1}), StatusBadSize);
  EXPECT_EQ(kroiLabToRGB_64f_P3R_L(planes, kSteps, planes, kSteps, {1, kLooksLikeOne}), StatusBadSize);
}

}  // namespace
}  // namespace kroqw::testing
