/*
 * Tests the colour twist, which multiplies each pixel by the rows of a matrix; in the three-row
 * forms the last column is an added constant. A list of those forms, each bound to a matrix, goes
 * through shared checks of accuracy, summing order, rounding and saturation, while the
 * four-channel form has its own test. The rest covers streamed writes at shifting alignments and a
 * matrix that lies inside the image being changed.
 */
#include <algorithm>

#include "kroqw/transforms.h"
#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

using Matrix = const float (*)[4];

template <class... Parameters>
Export With(const char* name, Status (*function)(Parameters...), Matrix matrix) {
  // The lambda keeps only the pointer to the matrix, so the array has to outlive the row.
  Export row = Find(name);
  row.invoke = [=](Call& call) { return call.Invoke(function, matrix); };
  return row;
}

#define WITH(function) With(#function, function, matrix)

std::vector<Export> Forms3x4(Matrix matrix) {
  return {WITH(kroiColorTwist_32f_C3R),      WITH(kroiColorTwist_32f_C3IR),    WITH(kroiColorTwist_32f_AC4R),
          WITH(kroiColorTwist_32f_AC4IR),    WITH(kroiColorTwist_32f_P3R),     WITH(kroiColorTwist_32f_IP3R),
          WITH(kroiColorTwist32f_8u_C3R),    WITH(kroiColorTwist32f_8u_C3IR),  WITH(kroiColorTwist32f_8u_AC4R),
          WITH(kroiColorTwist32f_8u_AC4IR),  WITH(kroiColorTwist32f_8u_P3R),   WITH(kroiColorTwist32f_8u_IP3R),
          WITH(kroiColorTwist32f_16u_C3R),   WITH(kroiColorTwist32f_16u_C3IR), WITH(kroiColorTwist32f_16u_AC4R),
          WITH(kroiColorTwist32f_16u_AC4IR), WITH(kroiColorTwist32f_16u_P3R),  WITH(kroiColorTwist32f_16u_IP3R),
          WITH(kroiColorTwist32f_16s_C3R),   WITH(kroiColorTwist32f_16s_C3IR), WITH(kroiColorTwist32f_16s_AC4R),
          WITH(kroiColorTwist32f_16s_AC4IR), WITH(kroiColorTwist32f_16s_P3R),  WITH(kroiColorTwist32f_16s_IP3R)};
}

Range RangeOf(SampleType type) {
  return type == k8u    ? Range{0, 255}
         : type == k16u ? Range{0, 65535}
         : type == k16s ? Range{-32768, 32767}
                        : Range{-INFINITY, INFINITY};
}

// What one colour gives, which must be the same in a vector and in the last columns.
Colour ResultFor(const Export& row, const Colour& colour) {
  // Nineteen columns are three more than a multiple of 4, 8 and 16, so column 18 falls outside the
  // whole vectors.
  Call call(row, {19, 1});
  call.Input().Fill(colour);
  EXPECT_EQ(call.Run(), StatusOk) << row.name;
  EXPECT_EQ(call.dst.Colour(1, 0), call.dst.Colour(18, 0)) << row.name;
  return call.dst.Colour(1, 0);
}

constexpr float kMatrix[4][4] = {
    {0.7f, 0.6f, -0.2f, 1.5f}, {-0.3f, 1.2f, 0.4f, -2}, {0.1f, -0.8f, 1.4f, 0.25f}, {0.5f, -1, 0.9f, 2}};

TEST(Twist, StaysNearTheRealValuedFormula) {
  for (const Export& row : Forms3x4(kMatrix)) {
    const auto formula = [&](const Image& in, int c, int x, int y) {
      double sum = kMatrix[c][3];
      for (int k = 0; k < 3; ++k) sum += kMatrix[c][k] * in.Get(k, x, y);
      const auto [low, high] = RangeOf(row.dst.type);
      return std::clamp(sum, low, high);
    };
    // Rounding to an integer costs up to 0.5, which leaves 0.01 for float error in the sum.
    EXPECT_LT(LargestError(row, {47, 40}, formula), row.dst.type == k32f ? 1e-6 : 0.51) << row.name;
  }
}

TEST(Twist, AddsTheLastTwoProductsFirst) {
  // Floats at 2^25 are 4 apart, so 2^25 + 1 rounds back to 2^25. In the first row the 1 survives
  // only if the two large products cancel before it is added. In the third, the first product must
  // meet the constant before the sum of the other two joins.
  constexpr float kCancelling[3][4] = {{1, 0x1p25f, -0x1p25f, 0}, {1, 0, 0, 0}, {0x1p25f, 1, 0, -0x1p25f}};
  for (const Export& row : Forms3x4(kCancelling)) EXPECT_EQ(ResultFor(row, {1, 1, 1}), (Colour{1, 1, 1})) << row.name;
}

TEST(Twist, RoundsIntegersToEvenAndTakesNanToTheTop) {
  constexpr float kHalves[3][4] = {{0.5f}, {0, 0.5f}, {0, 0, -0.5f}};
  constexpr float kExtremes[3][4] = {{NAN}, {1e20f}, {-INFINITY}};
  const auto halving = Forms3x4(kHalves), extreme = Forms3x4(kExtremes);
  for (size_t k = 0; k < halving.size(); ++k) {
    if (halving[k].dst.type == k32f) continue;
    const auto [low, high] = RangeOf(halving[k].dst.type);
    // The exact results are 2.5, 3.5 and -2.5, which go to the even 2, 4 and -2; unsigned types
    // stop the last at 0.
    EXPECT_EQ(ResultFor(halving[k], {5, 7, 5}), (Colour{2, 4, std::max(low, -2.0)})) << halving[k].name;
    EXPECT_EQ(ResultFor(extreme[k], {1, 1, 1}), (Colour{high, high, low})) << extreme[k].name;
  }
}

TEST(Twist, FourChannelsAreSummedLeftToRight) {
  for (const int offset : {0, 1}) {  // streamed and not
    const Placement placement = {.flush = Flush::AtStart, .offset = offset};
    Call call(Find("kroiColorTwist_32f_C4R"), {9, 3}, placement, placement);
    Random random;
    call.src.Randomize(random);
    ASSERT_EQ(call.Invoke(kroiColorTwist_32f_C4R, +kMatrix), StatusOk);
    for (int x = 0; x < 9; ++x) {
      for (int c = 0; c < 4; ++c) {
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += kMatrix[c][k] * static_cast<float>(call.src.Get(k, x, 2));
        EXPECT_EQ(call.dst.Get(c, x, 2), sum);
      }
    }
  }
}

TEST(Twist, StreamedRowsHaveTheSameBytesAtEveryAlignment) {
  constexpr ImageSize kSize = {13, 900};
  // One byte over the row length gives a step of 157, which is odd, so successive rows start at
  // all 16 offsets within a vector.
  constexpr int kRowBytes = 12 * kSize.width, kStep = kRowBytes + 1;
  Call inPlace("kroiColorTwist_32f_C3IR", kSize);
  Random random;
  inPlace.dst.Randomize(random);
  const Bytes src = inPlace.dst.Contents();
  ASSERT_EQ(inPlace.Invoke(kroiColorTwist_32f_C3IR, +kMatrix), StatusOk);

  Bytes dst(kStep * kSize.height, 0xee), expected = dst;
  for (int y = 0; y < kSize.height; ++y) std::copy_n(inPlace.dst.Row(y), kRowBytes, &expected[y * kStep]);
  EXPECT_EQ(kroiColorTwist_32f_C3R(reinterpret_cast<const float*>(src.data()), kRowBytes,
                                   reinterpret_cast<float*>(dst.data()), kStep, kSize, kMatrix),
            StatusOk);
  EXPECT_EQ(dst, expected);
}

TEST(Twist, ReadsAMatrixInsideTheImageFirst) {
  float image[6][4] = {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {}, {}, {1, 2, 3, 4}};
  // The image is its own matrix, which doubles. The first pixel turns from 2 to 4 in place, so a
  // coefficient read after that would no longer double the last pixel.
  ASSERT_EQ(kroiColorTwist_32f_AC4IR(image[0], 16, {1, 6}, image), StatusOk);
  EXPECT_EQ(Colour(image[5], image[5] + 4), (Colour{2, 4, 6, 4}));
}

}  // namespace
}  // namespace kroqw::testing
