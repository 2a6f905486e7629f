// The cube root of Lab and of 8-bit LUV.
//
// The math library's `pow` defines it; `cbrt` gives other bits. Single-precision roots are first bracketed with the
// help of a table. Where both ends of a bracket round to the same float, so does the result of `pow`, which need then
// be called for only about one root in 150.
#pragma once

#include <cmath>

#include "models/cie/common.h"
#include "models/cie/lanes.h"

namespace kroqw::models::cie {
namespace cube_root {

// One third in single precision, which is 1e-8 too large.
inline constexpr double kExponent = static_cast<float>(1.0 / 3);

inline double Power(float t) { return std::pow(double{t}, kExponent); }

// The coefficient of d^n in (1 + d)^kExponent.
constexpr double Binomial(int n) { return n == 0 ? 1 : Binomial(n - 1) * (kExponent - (n - 1)) / n; }

// The nodes of the table are the floats whose low 16 bits are zero, numbered by their high 16 bits.
inline constexpr uint32_t kFirstNode = As<uint32_t>(kDarkThreshold<>) >> 16;
inline constexpr uint32_t kLastNode = As<uint32_t>(1.0f) >> 16;

// The root of each node as a sum of two floats. Each follows from the one above it by the binomial series.
inline constexpr auto kNodeRoots = [] {
  std::array<FloatPair, kLastNode - kFirstNode + 1> roots{};
  double root = 1;
  for (uint32_t node = kLastNode; node >= kFirstNode; --node) {
    const float head = static_cast<float>(root);
    roots[node - kFirstNode] = {head, static_cast<float>(root - head)};
    const double d = double{As<float>((node - 1) << 16)} / As<float>(node << 16) - 1;
    double series = 0;
    for (int n = 7; n >= 0; --n) series = series * d + Binomial(n);
    root *= series;
  }
  return roots;
}();

// A value that is `head` plus about `rest`, which is hundreds of times smaller.
template <class F>
struct Estimate {
  F head, rest;
};

template <class F>
inline Estimate<F> EstimateRoot(F t) {
  constexpr std::array kSeries = MakeArray<4>([](int n) { return static_cast<float>(Binomial(n)); });
  const auto nodeBits = ByParts([](F32x4 v) { return (As<I32x4>(v) + 0x8000) & ~0xffff; }, t);
  const F node = ByParts(As<F32x4, I32x4>, nodeBits);
  const auto [head, tail] = LookUp<HighHalf>(kNodeRoots.data(), nodeBits, kFirstNode);
  const F d = (t - node) / node;
  return {head, (head * d) * ((d * kSeries[3] + kSeries[2]) * d + kSeries[1]) + tail};
}

// definition(t), given an estimate whose `rest` is within kUlps of the truth. Each kUlps is the least that gives the
// bits of `pow` for every float in range, in all four rounding modes.
template <int kUlps, class F>
inline F Settle(F t, Estimate<F> estimate, auto definition) {
  constexpr float kLess = 1 - kUlps * 0x1p-23f, kMore = 1 + kUlps * 0x1p-23f;
  const F oneEnd = estimate.head + estimate.rest * kLess, otherEnd = estimate.head + estimate.rest * kMore;
  return RecomputedWhere(oneEnd != otherEnd, oneEnd, t, definition);
}

}  // namespace cube_root

// For `t` above the dark threshold and, but for rounding errors, at most 1. Any less, or NaN, gives a result of no use.
template <size_t kCount>
inline Batch<F32x4, kCount> CubeRoot(Batch<F32x4, kCount> t) {
  using namespace cube_root;
  t = Max(t, kDarkThreshold<>);
  return Settle<5>(t, EstimateRoot(t), [](float v) { return static_cast<float>(Power(v)); });
}

template <size_t kCount>
inline Batch<F64x2, kCount> CubeRoot(Batch<F64x2, kCount> t) {
  constexpr double kThird = 1.0 / 3;
  const auto root = [&](double v) { return v > kDarkThreshold<double> ? std::pow(v, kThird) : 0; };
  return ByParts([&](F64x2 v) { return F64x2{root(v[0]), root(v[1])}; }, t);
}

// LightnessOfRoot(CubeRoot(y)), rounded to single precision only at the end.
template <class F>
inline F PreciseLightness(F y) {
  using namespace cube_root;
  y = Max(y, kDarkThreshold<>);
  const auto [head, rest] = EstimateRoot(y);
  // Five bits shorter, so that its lightness is exact.
  const F top = ByParts([](F32x4 v) { return As<F32x4>(As<I32x4>(v) & ~31); }, head);
  const Estimate<F> lightness = {LightnessOfRoot(top), ((head - top) + rest) * 116};
  return Settle<6>(y, lightness, [](float v) { return static_cast<float>(LightnessOfRoot(Power(v))); });
}

}  // namespace kroqw::models::cie
