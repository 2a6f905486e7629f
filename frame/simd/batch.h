// Several vectors that go through a formula side by side, each operation done on all of them before the next.
//
// A long formula is one chain of dependent instructions, and the processor cannot look far enough ahead to overlap it
// with that of the next vector. A batch lays independent chains next to each other. It offers the operations of
// arithmetic.h that such formulas use, so they are still written once.
#pragma once

#include <functional>
#include <tuple>

#include "frame/simd/arithmetic.h"

namespace kroqw {

template <class V, size_t kParts>
struct Batch;

// The batch of operation(parts...), for each place in the batches.
template <size_t kParts, class... V>
inline auto ByParts(auto operation, const Batch<V, kParts>&... batches) {
  return Batch<decltype(operation(V{}...)), kParts>{
      MakeArray<kParts>([&](int k) { return operation(batches.parts[k]...); })};
}

template <class V, size_t kParts>
struct Batch {
  std::array<V, kParts> parts;

  Batch() = default;
  Batch(const std::array<V, kParts>& vectors) : parts(vectors) {}
  // A number stands for every lane.
  Batch(Scalar auto number) : parts(MakeArray<kParts>([&](int) { return Splat<V>(number); })) {}

  friend Batch operator+(Batch a, Batch b) { return ByParts(std::plus{}, a, b); }
  friend Batch operator-(Batch a, Batch b) { return ByParts(std::minus{}, a, b); }
  friend Batch operator*(Batch a, Batch b) { return ByParts(std::multiplies{}, a, b); }
  friend Batch operator/(Batch a, Batch b) { return ByParts(std::divides{}, a, b); }
  friend Batch operator>>(Batch a, int count) {
    return ByParts([&](V v) { return v >> count; }, a);
  }

  friend auto operator==(Batch a, Batch b) { return ByParts(std::equal_to{}, a, b); }
  friend auto operator!=(Batch a, Batch b) { return ByParts(std::not_equal_to{}, a, b); }
  friend auto operator<(Batch a, Batch b) { return ByParts(std::less{}, a, b); }
  friend auto operator<=(Batch a, Batch b) { return ByParts(std::less_equal{}, a, b); }
  friend auto operator>(Batch a, Batch b) { return ByParts(std::greater{}, a, b); }
  friend auto operator>=(Batch a, Batch b) { return ByParts(std::greater_equal{}, a, b); }

  friend Batch Min(Batch a, Batch b) {
    return ByParts([](V p, V q) { return Min(p, q); }, a, b);
  }
  friend Batch Max(Batch a, Batch b) {
    return ByParts([](V p, V q) { return Max(p, q); }, a, b);
  }
  friend Batch Abs(Batch a) {
    return ByParts([](auto v) { return Abs(v); }, a);
  }
  friend Batch ReciprocalEstimate(Batch a) {
    return ByParts([](auto v) { return ReciprocalEstimate(v); }, a);
  }
  friend auto ToFloat(Batch a) {
    return ByParts([](auto v) { return ToFloat(v); }, a);
  }
  friend auto Truncate(Batch a) {
    return ByParts([](auto v) { return Truncate(v); }, a);
  }
  friend auto Round(Batch a) {
    return ByParts([](auto v) { return Round(v); }, a);
  }

  friend Batch Select(Batch<decltype(V{} < V{}), kParts> mask, Batch ifTrue, Batch ifFalse) {
    return ByParts([](auto m, V p, V q) { return Select(m, p, q); }, mask, ifTrue, ifFalse);
  }
  friend bool AllOf(Batch mask) {
    return AllOf(std::apply([](auto... part) { return (part & ...); }, mask.parts));
  }
  friend bool AnyOf(Batch mask) {
    return AnyOf(std::apply([](auto... part) { return (part | ...); }, mask.parts));
  }
};

// Bit 4 p + k is set where lane k of part p is.
template <size_t kParts>
inline uint32_t LaneBits(const Batch<I32x4, kParts>& mask) {
  uint32_t bits = 0;
  Repeat<kParts>([&](int p) { bits |= _mm_movemask_ps(As<F32x4>(mask.parts[p])) << (4 * p); });
  return bits;
}

}  // namespace kroqw
