// Samples in lanes two or four times as wide, and back. A vector of samples becomes its parts: the vectors of wide
// lanes that hold its lanes in order, part k lanes k n to k n + n - 1 for n lanes a part.
#pragma once

#include "frame/simd/arithmetic.h"
#include "frame/simd/levels.h"

namespace kroqw {

// How samples enter wide lanes, and how results leave them.
enum class Saturation {
  ToType,    // signed samples stay signed; results are limited to the range of the type
  ToLevels,  // 16-bit samples enter as their levels (see levels.h); results are limited to the levels 0..65535
  None,      // results keep their low 16 bits, as a cast to int16_t keeps them
};

// How many parts of W a vector of samples fills.
template <class W, Vector V>
inline constexpr int kPartsOf = sizeof(W) / sizeof(LaneOf<V>);

// Part kPart of `v` in lanes of type W. Unsigned lanes widen with zeros, signed ones with their sign.
template <class W, Saturation kHow, int kPart, Vector V>
inline auto PartOf(V v) {
  static_assert(kPart < kPartsOf<W, V>);
  using T = LaneOf<V>;
  if constexpr (sizeof(W) == sizeof(T)) {
    return v;
  } else if constexpr (kHow == Saturation::ToLevels && sizeof(T) == 2) {
    return PartOf<W, Saturation::ToType, kPart>(LevelsOfSamples(v));
  } else if constexpr (sizeof(W) == 4) {
    return Quad<kPart>(v);
  } else {
    return kPart == 0 ? WidenLow(v) : WidenHigh(v);
  }
}

// All the parts of `v`, in order.
template <class W, Saturation kHow, Vector V>
inline auto PartsOf(V v) {
  return MakeArray<kPartsOf<W, V>>([&](auto k) { return PartOf<W, kHow, k>(v); });
}

// The samples of type T whose parts these are.
template <class T, Saturation kHow, Vector W, size_t kParts>
inline Vec<T> Joined(const std::array<W, kParts>& parts) {
  if constexpr (kParts == 1) {
    return As<Vec<T>>(parts[0]);
  } else if constexpr (kParts == 4) {
    static_assert(sizeof(T) == 1 && kHow != Saturation::None);
    return BytesOfQuads([&](int k) { return parts[k]; });
  } else if constexpr (kHow == Saturation::ToLevels && sizeof(T) == 2) {
    return SamplesOfLevels<T>(parts[0], parts[1]);
  } else if constexpr (kHow == Saturation::None) {
    static_assert(std::is_same_v<T, int16_t> && sizeof(LaneOf<W>) == 4);
    // pmaddwd with (1, 0) sign-extends the low word of each lane, which the signed pack then keeps as it is.
    const auto lowWord = [](W v) { return MulAddPairs(As<I16x8>(v), I16x8{1, 0, 1, 0, 1, 0, 1, 0}); };
    return Narrow<int16_t>(lowWord(parts[0]), lowWord(parts[1]));
  } else {
    return Narrow<T>(parts[0], parts[1]);
  }
}

// What Joined does to one lane.
template <class T, Saturation kHow>
constexpr T Joined(Wide<T> value) {
  if constexpr (!std::is_integral_v<T>) {
    return value;
  } else if constexpr (kHow == Saturation::None) {
    return static_cast<T>(value);
  } else if constexpr (kHow == Saturation::ToLevels) {
    return Saturate<T>(value - kZeroLevel<T>);
  } else {
    return Saturate<T>(value);
  }
}

}  // namespace kroqw
