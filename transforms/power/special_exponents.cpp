// The exponents -1, -1/2, 1/2 and 3/2, each as one of the processor's estimates and a Newton step.
#include <cfloat>
#include <cmath>

#include "transforms/power/kernels.h"
#include "transforms/power/table_math.h"

namespace kroqw::transforms {
namespace {

Status Raise(const float* src, float* dst, int32_t count, FastPowers (*fast)(F32x4), RarePower (*rareCase)(float)) {
  const auto fastAnywhere = [fast](F32x4 x, ptrdiff_t /*index*/) { return fast(x); };
  return RaiseInBlocks(src, dst, count, [&](const float* from, float* to, ptrdiff_t vectors) {
    return StorePowers(from, to, vectors, fastAnywhere, rareCase);
  });
}

// The fast forms hold up to just below the top of the range: 2^126 or 2^128, less 1.5 2^-12 or 2^-12 of it.
constexpr float kLargestReciprocated = 0x1p126f * (1 - 1.5f * 0x1p-12f), kLargestRooted = 0x1p127f * (2 - 0x1p-11f);
static_assert(kLargestReciprocated == 8.503944e+37f && kLargestRooted == 3.401993e+38f);

FastPowers FastMinusOne(F32x4 x) { return {RefinedReciprocal(x), IsWithin(Abs(x), FLT_MIN, kLargestReciprocated)}; }

RarePower PowConstMinusOneRareCase(float x) { return {1 / x, x == 0 ? StatusSingularityWarning : StatusOk}; }

FastPowers FastMinusHalf(F32x4 x) {
  const F32x4 y = ReciprocalRootEstimate(x);
  return {(y * -0.5f) * ((x * y) * y - 3), IsWithin(x, FLT_MIN, FLT_MAX)};
}

RarePower PowConstMinusHalfRareCase(float x) {
  if (x == 0) return {1 / x, StatusSingularityWarning};
  if (x < 0) return {std::isinf(x) ? kDefaultNan : kPositiveNan, StatusDomainWarning};
  return {static_cast<float>(1 / std::sqrt(double{x}))};  // correctly rounded for every denormal
}

FastPowers FastHalf(F32x4 x) {
  const F32x4 y = ReciprocalRootEstimate(x), root = x * y;
  return {(x - root * root) * (y * 0.5f) + root, IsWithin(x, FLT_MIN, kLargestRooted)};
}

RarePower PowConstHalfRareCase(float x) {
  return x < 0 ? RarePower{kPositiveNan, StatusDomainWarning} : RarePower{std::sqrt(x)};
}

FastPowers FastThreeHalves(F32x4 x) {
  const F32x4 y = ReciprocalRootEstimate(x), root = x * y;
  return {((0.5f - (y * 0.5f) * root) * root + root) * x, IsWithin(x, 0x1p-68f, 0x1p84f)};
}

// For each 32nd part of the significands: 1 / centre, and centre^1.5 and (2 centre)^1.5 as sums of two floats.
struct ThreeHalvesEntry {
  float reciprocal;
  struct {
    float high, low;
  } power[2];
};

constexpr auto ThreeHalvesTable = table_math::Tabulate<32>([](int k) {
  using namespace table_math;
  const Real centre = 1 + (2 * k + 1) / 64.0;
  ThreeHalvesEntry entry = {static_cast<float>(1 / centre)};
  for (int doubled = 0; doubled < 2; ++doubled) {
    const Real power = Exp(1.5 * (Ln(centre) + doubled * kLn2));
    const auto high = static_cast<float>(power);
    entry.power[doubled] = {high, static_cast<float>(power - high)};
  }
  return entry;
});

// For x whose power is a normal number.
float ThreeHalvesByTable(float x) {
  const auto bits = As<uint32_t>(x);
  const int32_t exponent = static_cast<int32_t>(bits >> 23) - 127;
  const ThreeHalvesEntry& entry = ThreeHalvesTable[bits >> 18 & 31];
  const auto significand = As<float>((bits & kFractionField) | kBitsOfOne);
  const auto centre = As<float>((bits & 0x007c0000) | 0x00020000 | kBitsOfOne);

  const float v = (significand - centre) * entry.reciprocal;
  // (1 + v)^1.5 - 1 for |v| up to 1/65, where 1 + series is within 1.4e-9 of it, relative (measured). Its last
  // coefficient is not the series' -3/256: that would make the error 1.4e-14, and other results.
  const float series = ((((v * -1.5001341f + 0.02343912f) * v - 0.0625f) * v + 0.375f) * v + 1.5f) * v;
  const auto [high, low] = entry.power[exponent & 1];
  return ((series * high + low) + high) * As<float>((3 * (exponent >> 1) + 127) << 23);
}

RarePower PowConstThreeHalvesRareCase(float x) {
  if (x < 0) return {kPositiveNan, StatusDomainWarning};
  // Outside these bounds x^1.5 is zero or infinity, as x * x is, and NaN stays NaN. The top is about FLT_MAX^(2/3).
  if (!(x >= 0x1p-101f && x < 4.8740836e+25f)) return {x * x};
  return {x < 0x1p-83f ? ThreeHalvesByTable(x * 0x1p60f) * 0x1p-90f : ThreeHalvesByTable(x)};
}

}  // namespace

KROQW_FLATTEN Status PowConstMinusOne(const float* src, float* dst, int32_t count) {
  return Raise(src, dst, count, FastMinusOne, PowConstMinusOneRareCase);
}

KROQW_FLATTEN Status PowConstMinusHalf(const float* src, float* dst, int32_t count) {
  return Raise(src, dst, count, FastMinusHalf, PowConstMinusHalfRareCase);
}

KROQW_FLATTEN Status PowConstHalf(const float* src, float* dst, int32_t count) {
  return Raise(src, dst, count, FastHalf, PowConstHalfRareCase);
}

KROQW_FLATTEN Status PowConstThreeHalves(const float* src, float* dst, int32_t count) {
  return Raise(src, dst, count, FastThreeHalves, PowConstThreeHalvesRareCase);
}

}  // namespace kroqw::transforms
