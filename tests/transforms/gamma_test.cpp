/*
 * Holds the gamma functions to the real-valued curve and pins down details in which their forms
 * differ. Integer forms are taken from the catalogue as they are, while FloatForms() rebinds the
 * float rows to a chosen range. Most tests then go through LargestError() for accuracy or
 * ResultFor() for a single value. The last test checks the argument order of the vector helpers
 * beneath.
 */
#include "kroqw/transforms.h"
#include "tests/support/expect.h"
#include "transforms/float_vectors.h"
#include "transforms/gamma_tables.h"

namespace kroqw::testing {
namespace {

using namespace transforms;

// The linear and power segments nearly meet: at 0.018 they give 0.081 and about 0.0812, which is
// the threshold of Inverse().
double Forward(double t) { return t < 0.018 ? 4.5 * t : 1.099 * std::pow(t, 0.45) - 0.099; }
double Inverse(double t) { return t < 0.0812 ? t / 4.5 : std::pow((t + 0.099) / 1.099, 1 / 0.45); }

// The row of a float form, over another range than 0..1.
template <class... Parameters>
Export Over(const char* name, Status (*function)(Parameters...), float valueMin, float valueMax) {
  Export row = Find(name);
  // Captures by value, because the row is called after Over() has returned. The other properties
  // stay those of the catalogue row.
  row.invoke = [=](Call& call) { return call.Invoke(function, valueMin, valueMax); };
  return row;
}

// Makes the name and the pointer from one token, so they cannot disagree. It needs valueMin and
// valueMax in scope.
#define OVER(function) Over(#function, function, valueMin, valueMax)

std::vector<Export> FloatForms(float valueMin, float valueMax) {
  return {OVER(kroiGammaFwd_32f_C3R),   OVER(kroiGammaFwd_32f_C3IR), OVER(kroiGammaFwd_32f_AC4R),
          OVER(kroiGammaFwd_32f_AC4IR), OVER(kroiGammaFwd_32f_P3R),  OVER(kroiGammaFwd_32f_IP3R),
          OVER(kroiGammaInv_32f_C3R),   OVER(kroiGammaInv_32f_C3IR), OVER(kroiGammaInv_32f_AC4R),
          OVER(kroiGammaInv_32f_AC4IR), OVER(kroiGammaInv_32f_P3R),  OVER(kroiGammaInv_32f_IP3R)};
}

bool Names(const Export& row, std::string_view word) { return row.name.find(word) != std::string::npos; }

double ResultFor(const Export& row, double sample) {
  Call call(row, {5, 1});
  call.Input().Fill({sample, sample, sample});
  EXPECT_EQ(call.Run(), StatusOk) << row.name;
  // Reads the third component of the last of the five pixels.
  return call.dst.Get(2, 4, 0);
}

TEST(IntegerGamma, RoundsTheCurveToNearest) {
  for (const Export& row : RowsOf("transforms", "Gamma")) {
    if (row.dst.type == k32f) continue;
    const double white = row.dst.type == k8u ? 255 : 65535;
    const auto curve = Names(row, "Fwd") ? Forward : Inverse;
    const auto formula = [&](const Image& in, int k, int x, int y) { return white * curve(in.Get(k, x, y) / white); };
    // Rounding to nearest errs by up to 0.5; the small rest leaves room for near-ties that go the
    // other way.
    EXPECT_LT(LargestError(row, {75, 50}, formula), 0.502) << row.name;
  }
}

TEST(IntegerGamma, TablesSettleTiesAndThresholdsAsTheyAlwaysHave) {
  // Inputs 1 and 3 lie on the linear segment at 4.5 and 13.5, and both ties go to the even
  // neighbour.
  EXPECT_EQ(GammaForwardTable8u[1], 4);
  EXPECT_EQ(GammaForwardTable8u[3], 14);
  EXPECT_EQ(GammaForwardTable16u[4082], 14164);  // a tie only in single precision
  EXPECT_EQ(GammaForwardTable16u[7069], 19952);
  EXPECT_EQ(GammaInverseTable16u[12009], 3196);
  // The threshold 0.0812 * 65535 is about 5321.4. So 5321 is divided by 4.5, while 5322 takes the
  // power segment and comes out lower.
  EXPECT_EQ(GammaInverseTable16u[5321], 1182);  // the segments do not quite meet
  EXPECT_EQ(GammaInverseTable16u[5322], 1179);
}

TEST(IntegerGamma, ConvertsOverlappingImagesSampleBySample) {
  Bytes samples(61, 1), expected = samples;
  // The destination starts one byte after the source, so each result is the next sample's input.
  // Twenty pixels of three samples and the first byte make 61.
  for (size_t k = 1; k < expected.size(); ++k) expected[k] = GammaForwardTable8u[expected[k - 1]];
  EXPECT_EQ(kroiGammaFwd_8u_C3R(samples.data(), 1, samples.data() + 1, 1, {20, 1}), StatusOk);
  EXPECT_EQ(samples, expected);
}

TEST(FloatGamma, FollowsTheCurveInsideAndOutsideTheRange) {
  for (const auto& [low, high] : {Range{0, 1}, Range{-10, 22}}) {
    const double bottom = low, range = high - low;
    for (Export row : FloatForms(low, high)) {
      // Reaches a quarter of the range beyond both ends: -10..22 draws from -18 to 30. An in-place
      // row has no source planes, so the destination's ranges are set too.
      row.src.ranges = row.dst.ranges = {{low - range / 4, high + range / 4}};
      const auto curve = Names(row, "Fwd") ? Forward : Inverse;
      const auto formula = [&](const Image& in, int k, int x, int y) {
        // Nothing is clamped, so outside the range the outer segments of the curve simply
        // continue.
        return bottom + range * curve((in.Get(k, x, y) - bottom) / range);
      };
      for (const int width : {384, 387}) EXPECT_LT(LargestError(row, {width, 4}, formula), 1e-6 * range) << row.name;
    }
  }
}

TEST(FloatGamma, FormsDifferAtTheThresholdAndInTheSignOfZero) {
  for (const Export& row : FloatForms(0, 3)) {
    // A third of this is below the threshold, but rounds up to it in single precision.
    const bool isForward = Names(row, "Fwd");
    const float sample = isForward ? 0.053999994f : 0.2436f, slope = isForward ? 4.5f : 0.22222222f;
    // Normalising in double keeps the sample below the threshold, so the result is exactly the
    // linear one. Of the forward forms only AC4IR does so; of the inverse forms, all but C3R and
    // C3IR.
    const bool normalisesInDouble = isForward ? Names(row, "AC4IR") : !Names(row, "C3");
    EXPECT_EQ(ResultFor(row, sample) == sample * slope, normalisesInDouble) << row.name;
    // Negative zero keeps its sign only in the inverse C3 and planar forms.
    EXPECT_EQ(std::signbit(ResultFor(row, -0.0)), !isForward && !Names(row, "AC4")) << row.name;
    EXPECT_TRUE(std::isnan(ResultFor(row, NAN))) << row.name;
  }
}

TEST(FloatGamma, RefusesAnEmptyRangeBeforeAllElseButLetsNanPass) {
  // The lower bound is 2, so the range is first empty and then reversed. Size and pointer are bad
  // as well, which shows that the range is checked first.
  for (const float valueMax : {2.0f, 1.0f}) {
    for (const Export& row : FloatForms(2, valueMax)) {
      Call call(row, {0, 0});
      call.pointers.nulled = 0;
      EXPECT_EQ(call.Run(), StatusBadRange) << row.name;
    }
  }
  // Comparisons with NaN are false, so such a bound is not refused. ResultFor() expects StatusOk,
  // and the NaN reaches the result.
  for (const Export& row : FloatForms(0, NAN)) EXPECT_TRUE(std::isnan(ResultFor(row, 0))) << row.name;
}

TEST(FloatVectors, CheckPointersBeforeTheCount) {
  float v = 0;
  for (const float constant : {0.0f, 1.0f}) {
    for (const auto operation : {AddConstFloat, SubConstFloat}) {
      // The count of 0 is wrong too, so this status shows that the pointer check comes first.
      EXPECT_EQ(operation(nullptr, constant, &v, 0), StatusNullPointer);
      EXPECT_EQ(operation(&v, constant, nullptr, 0), StatusNullPointer);
      EXPECT_EQ(operation(&v, constant, &v, 0), StatusBadSize);
    }
  }
}

}  // namespace
}  // namespace kroqw::testing
