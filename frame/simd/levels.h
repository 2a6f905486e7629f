// Integer samples as levels, which count up from 0 whatever the type: a signed sample s stands for the level s + 32768.
#pragma once

#include "frame/simd/shuffle.h"

namespace kroqw {

// The level of the sample 0.
template <class T>
inline constexpr int32_t kZeroLevel = std::is_same_v<T, int16_t> ? 32768 : 0;

// The levels of a vector of 16-bit samples.
template <Vector V>
inline U16x8 LevelsOfSamples(V samples) {
  return As<U16x8>(samples) ^ uint16_t { kZeroLevel<LaneOf<V>> };
}

// The 16-bit samples of eight levels, saturated. No level may lie within 32768 of INT32_MIN, which spares the guard
// that Narrow<uint16_t> needs.
template <class T>
inline Vec<T> SamplesOfLevels(I32x4 low, I32x4 high) {
  return As<Vec<T>>(As<U16x8>(Narrow<int16_t>(low - 32768, high - 32768)) ^ uint16_t{32768 - kZeroLevel<T>});
}

}  // namespace kroqw
