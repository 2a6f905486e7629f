// The mathematics from which the compiler makes the tables of the power kernels. It works to 113 bits, since an entry
// may be a pair of doubles.
#pragma once

#include <array>
#include <cstdint>

namespace kroqw::transforms::table_math {

using Real = __float128;

// {entry(0), entry(1), ...}
template <int kCount, class Entry>
constexpr auto Tabulate(Entry entry) {
  std::array<decltype(entry(0)), kCount> table{};
  for (int k = 0; k < kCount; ++k) table[k] = entry(k);
  return table;
}

// For x from 1/2 to 4, as 2 atanh((x - 1) / (x + 1)).
constexpr Real Ln(Real x) {
  const Real ratio = (x - 1) / (x + 1);
  Real sum = 0, power = ratio;
  for (int k = 1; sum + power / k != sum; k += 2, power *= ratio * ratio) sum += power / k;
  return 2 * sum;
}

// For small positive x.
constexpr Real Exp(Real x) {
  Real sum = 0, term = 1;
  for (int k = 1; sum + term != sum; term *= x / k++) sum += term;
  return sum;
}

inline constexpr Real kLn2 = Ln(2);

// Toward zero, to so many fractional bits.
constexpr Real Truncated(Real v, int fractionBits) {
  const Real scale = int64_t{1} << fractionBits;
  return static_cast<int64_t>(v * scale) / scale;
}

// To nearest, to so many significant bits. For v from 1/2 to 2.
constexpr Real Rounded(Real v, int bits) {
  const int fractionBits = v < 1 ? bits : bits - 1;
  return Truncated(v + Real{0.5} / (int64_t{1} << fractionBits), fractionBits);
}

}  // namespace kroqw::transforms::table_math
