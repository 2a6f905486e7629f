// The tables of PowConstRareCase.
#pragma once

#include "transforms/power/table_math.h"

namespace kroqw::transforms {

// A value as the sum of two doubles.
struct DoubleSum {
  double high, low;
};

// A stage of the logarithm multiplies its argument by `factor`, which brings it nearer to 1, and adds `log2` to the
// result to make up for that. The factors are so short that the product of three is exact.
struct Log2Step {
  double factor;
  DoubleSum log2;
};

// 1 / ln 2 to 23 bits. The last stage also multiplies by it, which saves the series its first multiplication.
inline constexpr auto kShortLog2E = static_cast<double>(table_math::Truncated(1 / table_math::kLn2, 22));

namespace table_math {

// The step whose logarithm is -log2(factor / unit). High parts have 42 fractional bits, so their sums are exact.
constexpr Log2Step StepOf(Real factor, Real unit) {
  const Real log2 = -Ln(factor / unit) / kLn2, high = Truncated(log2, 42);
  return {static_cast<double>(factor), {static_cast<double>(high), static_cast<double>(log2 - high)}};
}

}  // namespace table_math

// From entry 16 on, the significand counts as half of itself and the exponent as one more.
inline constexpr auto RareLog2Stage1 = table_math::Tabulate<33>([](int k) {
  using namespace table_math;
  return StepOf(Rounded(Real{32} / (32 + k), 15), k < 16 ? 1 : 0.5);
});

// These two are indexed by fraction bits, which count from 1 upward at first, and for values below 1 up to it.
inline constexpr auto RareLog2Stage2 = table_math::Tabulate<33>([](int k) {
  using namespace table_math;
  const Real offset = k <= 14 ? k / 512.0 : (k - 32) / 1024.0;
  return StepOf(Rounded(1 / (1 + offset), 15), 1);
});

inline constexpr auto RareLog2Stage3 = table_math::Tabulate<129>([](int k) {
  using namespace table_math;
  const Real offset = k <= 60 ? k / 32768.0 : (k - 128) / 65536.0;
  return StepOf(Rounded(kShortLog2E / (1 + offset), 23), kShortLog2E);
});

// 2^(k / 128)
inline constexpr auto RareExp2Table = table_math::Tabulate<128>([](int k) {
  using namespace table_math;
  const Real power = Exp(kLn2 * k / 128);
  const auto high = static_cast<double>(power);
  return DoubleSum{high, static_cast<double>(power - high)};
});

}  // namespace kroqw::transforms
