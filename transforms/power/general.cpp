// Any exponent c, as e^(c ln x) in single precision. Intermediate values are pairs of floats where one is too coarse.
// The order and grouping of all operations are part of the results.
#include <cfloat>

#include "frame/simd/interleave.h"
#include "transforms/power/kernels.h"
#include "transforms/power/table_math.h"

namespace kroqw::transforms {
namespace {

// A value as the sum of two floats.
struct Sum {
  F32x4 high, low;
};

// rcp is 1 / (1 + k / 64) to 8 bits, and lnHi + lnLo is -ln rcp.
struct alignas(kVectorBytes) LnEntry {
  float lnHi, lnLo, rcp;
};

constexpr auto PowLnTable = table_math::Tabulate<65>([](int k) {
  using namespace table_math;
  const Real rcp = Rounded(Real{64} / (64 + k), 8);
  const double ln = static_cast<double>(-Ln(rcp));
  const Real high = Truncated(ln, 14);
  return LnEntry{static_cast<float>(high), static_cast<float>(ln - high), static_cast<float>(rcp)};
});

constexpr float kSplitFactor = 4097;  // 2^12 + 1, which cuts a significand in half

// The entry for the first seven bits of the fraction, rounded to six.
F32x4 EntryOf(const float* x) { return Load<F32x4>(&PowLnTable[((Load<uint32_t>(x) >> 16 & 0x7f) + 1) >> 1]); }

// With x = 2^e m and r = m rcp - 1, ln x is e ln 2 - ln rcp + ln(1 + r).
Sum Logarithm(const float* x) {
  // lanes: the entry of each lane, lnHi lnLo rcp -, transposed to lnHi of lanes 0 to 3 | lnLo ... | rcp ... | -
  const auto entries = Deinterleave(MakeArray<4>([&](int lane) { return EntryOf(x + lane); }));
  const F32x4 lnHi = entries[0], lnLo = entries[1], rcp = entries[2];

  const auto bits = Load<U32x4>(x);
  const F32x4 e = ToFloat(As<I32x4>(bits >> 23) - 127);
  const auto m = As<F32x4>((bits & kFractionField) | kBitsOfOne);
  const auto mHigh = As<F32x4>(As<U32x4>(m) & ~0x3fffu);
  const F32x4 rHigh = mHigh * rcp - 1, rLow = (m - mHigh) * rcp;  // both exact
  const F32x4 r = rHigh + rLow;
  // ln(1 + r) - r by its series to r^4. Over every significand, r lies within -0.0091248 and 0.0093688, and there the
  // polynomial is within 1.5e-11 of the function (measured: 2^-36, or 2^-29 of ln(1 + r)).
  const F32x4 series = (r * r) * ((r * -0.25f + 0.33333334f) * r - 0.5f);

  constexpr LnEntry kLn2 = PowLnTable.back();
  const F32x4 high = e * kLn2.lnHi + (lnHi + rHigh), low = (e * kLn2.lnLo + lnLo) + series;
  // Strictly between 1 - 1/128 and 1 + 1/64, the logarithm is so small that rLow belongs in its high part. The bounds
  // are the floats next inside those two.
  const I32x4 isNearOne = IsWithin(As<F32x4>(bits), 0.99218756f, 1.0156249f);
  return {high + Select(isNearOne, rLow, F32x4{}), low + Select(isNearOne, F32x4{}, rLow)};
}

// Both factors are cut so that the product of their high parts is exact.
Sum Product(const Sum& c, const Sum& ln) {
  const F32x4 sum = ln.high + ln.low, scaled = sum * kSplitFactor;
  const F32x4 high = (sum + scaled) - scaled;
  const F32x4 low = (ln.high - high) + ln.low;
  return {c.high * high, low * c.high + (high * c.low + c.low * low)};
}

// e^y as 2^k e^u, for results well inside the normal range.
F32x4 Exponential(const Sum& y) {
  constexpr float kShifter = 0x1.8p23f;  // a sum with it is rounded to an integer, which its low bits hold
  constexpr float kLog2E = 1.442695f, kLn2High = 0.69314575f, kLn2Low = 1.4286068e-06f;  // ln 2 as high + low
  const F32x4 shifted = y.high * kLog2E + kShifter, k = shifted - kShifter;
  const F32x4 u = ((y.high - k * kLn2High) - k * kLn2Low) + y.low;
  // e^u, fitted for |u| up to ln 2 / 2, which the nearest k leaves: measured, within 1.6e-7 of it (2^-22.6) relative.
  const F32x4 p = ((((u * 0.0082917195f + 0.041873522f) * u + 0.16667432f) * u + 0.49999392f) * u + 0.9999999f) * u + 1;
  return As<F32x4>(As<U32x4>(p) + (As<U32x4>(shifted) << 23));
}

// Results from about 2^-94 to 2^94. An exponent that is not finite, or too large to cut, has made `y` NaN.
I32x4 AreValid(F32x4 x, const Sum& y) {
  constexpr float kBelowLargest = 3.4028233e+38f;
  return IsWithin(x, FLT_MIN, kBelowLargest) & (Abs(y.high) <= 64.81055f);
}

}  // namespace

KROQW_FLATTEN Status PowConstGeneral(const float* src, float exponent, float* dst, int32_t count) {
  const float scaled = exponent * kSplitFactor, high = scaled - (scaled - exponent);
  const Sum c = {Splat<F32x4>(high), Splat<F32x4>(exponent - high)};

  // As one chain, the steps are too many for the processor to overlap vectors: three passes take 27% less time.
  return RaiseInBlocks(src, dst, count, [&](const float* from, float* to, ptrdiff_t vectors) {
    Sum y[kBlockVectors];
    for (ptrdiff_t k = 0; k < vectors; ++k) y[k] = Logarithm(from + k * kLanes<float>);
    for (ptrdiff_t k = 0; k < vectors; ++k) y[k] = Product(c, y[k]);
    const auto fast = [&](F32x4 x, ptrdiff_t k) { return FastPowers{Exponential(y[k]), AreValid(x, y[k])}; };
    return StorePowers(from, to, vectors, fast, [exponent](float x) { return PowConstRareCase(x, exponent); });
  });
}

}  // namespace kroqw::transforms
