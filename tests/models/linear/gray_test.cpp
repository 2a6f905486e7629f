// The caller's grey weights, and grey to colour.
#include "kroqw/models.h"
#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

// Wide enough for vectors, for a scalar block and for a tail.
constexpr ImageSize kEveryPath = {31, 1};

template <class T, class Weight>
using ColorToGray = Status (*)(const T*, int, T*, int, ImageSize, const Weight*);

// The type_identity_t keeps the weights out of template deduction, so Weight comes from the
// function alone and a plain nullptr can be passed.
template <class T, class Weight>
void ExpectEveryColumn(const char* name, ColorToGray<T, Weight> function, const Colour& colour,
                       const std::type_identity_t<Weight>* weights, double gray) {
  Call call(name, kEveryPath);
  call.src.Fill(colour);
  ASSERT_EQ(call.Invoke(function, weights), StatusOk);
  for (int x = 0; x < kEveryPath.width; ++x) ASSERT_EQ(call.dst.Get(0, x, 0), gray) << name << ", column " << x;
}

TEST(Gray, SaturatesInEveryColumn) {
  const struct {
    float weights[3];
    bool isWhite;
  } kTable[] = {
      {{1, 1, 0}, true},  {{1.99f, 1.99f, 1.99f}, true}, {{2, 0, 0}, true},      {{1e9f, 0, 0}, true},
      {{INFINITY}, true}, {{-1, 0.5f, 0}, false},        {{-1e9f, 0, 0}, false}, {{1, NAN, 1}, false},
  };
  for (const auto& [weights, isWhite] : kTable) {
    SCOPED_TRACE(::testing::PrintToString(weights));
    // Signed words count from -32768, as in the formula tests. With weights {-1, 0.5, 0} the word
    // 30000 is the fraction 0.958, the sum is negative, and the result is -32768 rather than
    // -15000.
    const Colour bytes = {200, 200, 200}, words = {30000, 30000, 30000}, levels = {60000, 60000, 60000};
    ExpectEveryColumn("kroiColorToGray_8u_C3C1R", kroiColorToGray_8u_C3C1R, bytes, weights, isWhite ? 255 : 0);
    ExpectEveryColumn("kroiColorToGray_16u_C3C1R", kroiColorToGray_16u_C3C1R, levels, weights, isWhite ? 65535 : 0);
    ExpectEveryColumn("kroiColorToGray_16s_AC4C1R", kroiColorToGray_16s_AC4C1R, words, weights,
                      isWhite ? 32767 : -32768);
  }
}

// Fixed point rounds a half up, and floating point to even.
TEST(Gray, BytesLeaveFixedPointOnlyWhenAWeightDoesNotFit) {
  const struct {
    float weights[3];
    double gray;
  } kTable[] = {{{0.5f, 1.99998f, -4e-5f}, 3}, {{0.5f, 1.99999f, 0}, 2}, {{0.5f, 0, -5e-5f}, 2}};
  // Only the first channel is set, so each sum is 5 * 0.5 = 2.5, and the result tells which
  // arithmetic ran: 3 for fixed point, 2 for floating point. The other weights merely decide
  // whether all three fit.
  for (const auto& [weights, gray] : kTable) {
    ExpectEveryColumn("kroiColorToGray_8u_AC4C1R", kroiColorToGray_8u_AC4C1R, {5, 0, 0}, weights, gray);
  }
}

// The bytes give 29.9 + 88.05 + 22.8 = 140.75, so the defaults are 0.299, 0.587 and 0.114. The 64f
// result lies just above 1 because the weights are rounded to single precision.
TEST(Gray, NullWeightsAreTheDefaultFloats) {
  ExpectEveryColumn("kroiColorToGray_8u_C3C1R", kroiColorToGray_8u_C3C1R, {100, 150, 200}, nullptr, 141);
  ExpectEveryColumn("kroiColorToGray_64f_C3C1R", kroiColorToGray_64f_C3C1R, {1, 1, 1}, nullptr, 1.0000000074505806);
}

TEST(Gray, ToColourCopiesBits) {
  for (const Export& row : RowsOf("models", "GrayToRGB")) {
    Call call(row, {255, 8});
    Random random;
    call.src.Scribble(random);  // as floats, some are signalling NaNs
    ASSERT_EQ(call.Run(), StatusOk);
    const size_t size = SampleBytes(row.src.type), channels = row.dst.components.size();
    const Bytes gray = call.src.Contents(), colour = call.dst.Contents();
    for (size_t sample = 0; sample < colour.size() / size; ++sample) {
      // Only four-channel rows reach remainder 3. That sample has no grey source and must keep its
      // earlier value, which is checked below.
      if (sample % channels == 3) continue;
      // Comparing bytes is needed because a NaN differs from itself, and because arithmetic could
      // turn a signalling NaN into a quiet one.
      ASSERT_EQ(std::memcmp(&colour[sample * size], &gray[sample / channels * size], size), 0) << row.name;
    }
    if (channels == 4) {
      EXPECT_EQ(call.dst.Get(3, 254, 0), Call::kAlphaValue) << row.name;
    }
  }
}

}  // namespace
}  // namespace kroqw::testing
