// What the cube roots do lane by lane: looking up tables, and calling the math library for the odd value.
#pragma once

#include "frame/simd/batch.h"
#include "frame/simd/interleave.h"

namespace kroqw::models::cie {

using FloatPair = std::array<float, 2>;

enum Half { LowHalf, HighHalf };

// The first and the second floats of entries of a table. The index of each is one half of a lane, less `first`.
template <Half kHalf, size_t kCount>
inline Pixel<Batch<F32x4, kCount>, 2> LookUp(const FloatPair* table, Batch<I32x4, kCount> indices, size_t first = 0) {
  const auto entries = MakeArray<kCount>([&](int part) {
    const auto entry = [&](int k) { return table + (As<U16x8>(indices.parts[part])[2 * k + kHalf] - first); };
    // lanes: f0 s0 f1 s1 | f2 s2 f3 s3 -> f0 f1 f2 f3 | s0 s1 s2 s3, the first and second floats of entries 0 to 3
    return Deinterleave(std::array{LoadHalves(entry(0), entry(1)), LoadHalves(entry(2), entry(3))});
  });
  return MakeArray<2>([&](int k) { return Batch(MakeArray<kCount>([&](int part) { return entries[part][k]; })); });
}

template <class F, class Function>
[[gnu::cold, gnu::noinline]] F Recompute(F values, uint32_t lanes, F arguments, Function function) {
  for (; lanes != 0; lanes &= lanes - 1) {
    const int k = std::countr_zero(lanes);
    values.parts[k / 4][k % 4] = function(arguments.parts[k / 4][k % 4]);
  }
  return values;
}

// `values`, but function(argument) in the lanes of `mask`, of which there are seldom any.
template <class F>
inline F RecomputedWhere(auto mask, F values, F arguments, auto function) {
  return AnyOf(mask) ? Recompute(values, LaneBits(mask), arguments, function) : values;
}

}  // namespace kroqw::models::cie
