// One power of any base and exponent: the special values, and 2^(y log2 x) in pairs of doubles for the rest.
#include <cmath>

#include "transforms/power/kernels.h"
#include "transforms/power/rare_tables.h"

namespace kroqw::transforms {
namespace {

constexpr int kFractionBits = 52;

int32_t UpperWord(double v) { return static_cast<int32_t>(As<uint64_t>(v) >> 32); }
int32_t ExponentField(double v) { return UpperWord(v) >> 20 & 0x7ff; }

// Halves whose products with other halves are exact.
DoubleSum Halves(double v) {
  const double scaled = v * (0x1p27 + 1), high = scaled - (scaled - v);
  return {high, v - high};
}

struct Log2 {
  double estimate;
  DoubleSum value;
};

Log2 Log2Of(double x) {
  const int32_t word = UpperWord(x);
  const int32_t exponent = ((word & 0x7fffc000) - 0x3fe7c000) >> 20;  // one more from a significand of 1.484375 on
  const auto m = As<double>((As<uint64_t>(x) & ((uint64_t{1} << kFractionBits) - 1)) | As<uint64_t>(1.0));

  const Log2Step& first = RareLog2Stage1[((word & 0xfc000) + 0x4000) >> 15];
  double u = first.factor * m;
  const Log2Step& second = RareLog2Stage2[((UpperWord(u) & 0xfc00) + 0x400) >> 11];
  u *= second.factor;
  const Log2Step& third = RareLog2Stage3[((UpperWord(u) & 0xff0) + 0x10) >> 5];
  u *= third.factor;

  const double steps = ((exponent + first.log2.high) + second.log2.high) + third.log2.high;
  const double z = u - kShortLog2E, estimate = steps + z;

  const DoubleSum a = Halves(m), b = Halves((first.factor * second.factor) * third.factor);
  const double errorOfU = ((a.low * b.low + a.high * b.low) + b.high * a.low) + (a.high * b.high - u);
  const double t = z + errorOfU;
  // log2(1 + t / kShortLog2E) - t, nearly by its series to t^4; the first coefficient is what the shortness of
  // kShortLog2E leaves. Over every significand |t| is below 2.3e-5, and there the polynomial is within 2e-25 of the
  // function (measured).
  const double series =
      (((t * -0.08325619496470027 + 0.16015105075870564) * t - 0.3465736568077919) * t + 9.597935033233503e-08) * t;

  const double refined = estimate + series;
  const double low = ((((second.log2.low + third.log2.low) + first.log2.low) + errorOfU) + (steps - estimate)) + z;
  const double total = low + refined;
  return {estimate, {total, (((estimate - refined) + series) + (refined - total)) + low}};
}

// 2^(n / 128 + w), for small w. Results beyond the normal doubles are infinity or zero.
double Exp2(int32_t n, double w) {
  const DoubleSum& entry = RareExp2Table[n & 127];
  // 2^w - 1 by its series to w^5. For |w| up to about 1/256, which Power leaves, 1 + series is within 6.4e-19 of 2^w,
  // relative (measured).
  double series = (w * 0.0013333558146428443 + 0.009618129107628477) * w + 0.05550410866482158;
  series = ((series * w + 0.24022650695910072) * w + 0.6931471805599453) * w;
  const double value = entry.high + (series * entry.high + entry.low);

  const int64_t scale = n >> 7, field = ExponentField(value) + scale;
  if (field > 2046) return INFINITY;
  return field < 1 ? 0 : As<double>(As<int64_t>(value) + (scale << kFractionBits));
}

// For finite x above 0, and finite y other than 0.
double Power(double x, double y) {
  const auto [estimate, log2] = Log2Of(x);
  const int32_t magnitude = ExponentField(estimate) + ExponentField(y) - 2 * 1023;  // of y log2 x, as a power of 2
  if (magnitude >= 11) return std::signbit(estimate) == std::signbit(y) ? INFINITY : 0;
  if (magnitude < -61) return 1;

  constexpr double kShifter = 0x3p44;  // a sum with it is rounded to 128ths, which its low bits count
  const DoubleSum a = Halves(log2.high), b = Halves(y);
  const double product = a.high * b.high, shifted = product + kShifter;
  const double small = ((b.low * a.high + a.low * b.low) + b.high * a.low) + log2.low * y;
  return Exp2(static_cast<int32_t>(As<uint64_t>(shifted)), small + (product - (shifted - kShifter)));
}

enum class Parity { NotInteger, Even, Odd };

// Infinities count as even, which gives them the powers that they have.
Parity ParityOf(float exponent) {
  if (Abs(exponent) >= 0x1p24f) return Parity::Even;
  const int32_t whole = Truncate(exponent);
  return ToFloat(whole) != exponent ? Parity::NotInteger : whole % 2 == 0 ? Parity::Even : Parity::Odd;
}

}  // namespace

RarePower PowConstRareCase(float x, float exponent) {
  if (x == 1 || exponent == 0) return {1};
  if (std::isnan(x)) return {x + x};
  if (std::isnan(exponent)) return {exponent + exponent};

  const Parity parity = ParityOf(exponent);
  const float sign = std::signbit(x) && parity == Parity::Odd ? -1 : 1;
  if (x == 0) return exponent > 0 ? RarePower{sign * 0} : RarePower{sign * INFINITY, StatusDomainWarning};
  if (x == -1 && parity != Parity::NotInteger) return {sign};
  if (std::isinf(x) || std::isinf(exponent)) return {sign * ((Abs(x) > 1) == (exponent > 0) ? INFINITY : 0)};
  if (x < 0 && parity == Parity::NotInteger) return {kDefaultNan, StatusDomainWarning};
  return {static_cast<float>(sign * Power(Abs(x), exponent))};
}

}  // namespace kroqw::transforms
