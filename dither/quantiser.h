// From a sample to a level, and from a level to a code.
//
// A value is a sample counted from the lowest of its type, and a code is the same for the destination. Every operation
// here is rounded to single precision in the order written, and the results depend on that.
#pragma once

#include "frame/simd/arithmetic.h"
#include "frame/simd/levels.h"

namespace kroqw::dither {

template <std::integral T>
inline constexpr int kMaxCode = std::numeric_limits<T>::max() + kZeroLevel<T>;

// The value of white, and its reciprocal.
template <class T>
inline constexpr float kWhite = kMaxCode<T>;
template <>
inline constexpr float kWhite<float> = 1;

template <class T>
inline constexpr float kInverseWhite = 1 / kWhite<T>;

struct LevelQuantiser {
  float levelStep;   // the distance between two levels
  float levelScale;  // levels in one unit of value

  // For the values of samples of type T.
  template <class T>
  static LevelQuantiser For(int maxLevel) {
    return {kWhite<T> / ToFloat(maxLevel), ToFloat(maxLevel) * kInverseWhite<T>};
  }

  float HalfStep() const { return 0.5f * levelStep; }

  // The level at or below `value`, or the next one if `value` exceeds it by more than `threshold`.
  template <class F>
  F Level(F value, F threshold) const {
    const F below = ToFloat(Truncate(value * levelScale)) * levelStep;
    return below + Select(threshold < value - below, Splat<F>(levelStep), F{});
  }

  // The number of that level, from 0.
  template <class F>
  auto LevelNumber(F value, F threshold) const {
    const auto below = Truncate(value * levelScale);
    const auto goesUp = threshold < value - ToFloat(below) * levelStep;
    return Scalar<F> ? below + goesUp : below - goesUp;  // in a lane, true is -1
  }
};

// The code of a level is level * scale + bias, truncated and saturated.
struct OutputConversion {
  float scale, bias;
};

// Integer levels keep their high bits; the power of two changes no rounding.
template <class Src, class Dst>
inline constexpr OutputConversion kTruncating = {
    std::is_integral_v<Src> ? (kWhite<Dst> + 1) / (kWhite<Src> + 1) : kWhite<Dst>, 0};

// Only these pairs round, and only in some methods.
template <class Src, class Dst>
inline constexpr bool kCanRound = std::is_same_v<Src, float> || (std::is_same_v<Src, int16_t> && sizeof(Dst) == 1);

// Adds half a code to float levels, but only half a unit of the source to integer ones.
template <class Src, class Dst>
inline constexpr OutputConversion kRounding = [] {
  OutputConversion output = kTruncating<Src, Dst>;
  if (kCanRound<Src, Dst>) output.bias = std::is_integral_v<Src> ? 0.5f * output.scale : 0.5f;
  return output;
}();

}  // namespace kroqw::dither
