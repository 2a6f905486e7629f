// Where a colour lies on the hexagon of hues that HLS and HSV share. L is int32_t, float or a vector of samples.
#pragma once

#include <limits>

#include "frame/simd/arithmetic.h"

namespace kroqw::models::hue {

// The highest level of an unsigned sample type: full intensity, or a full turn of hue.
template <class T>
inline constexpr int32_t kFullScale = std::numeric_limits<T>::max();
template <class T>
inline constexpr float kFractionPerLevel = 1.0f / kFullScale<T>;
template <class T>
inline constexpr float kDegreesPerLevel = 360.0f / kFullScale<T>;

inline constexpr float kSectorsPerDegree = 1.0f / 60;

// A hue is measured from the primary whose channel is the largest. These rules choose one of three values by that
// primary. They differ only where two channels share the maximum, and there they round the hue differently.

struct RedThenGreen {
  template <class L>
  static L Choose(const Pixel<L>& rgb, L max, L forRed, L forGreen, L forBlue) {
    return Select(rgb[0] == max, forRed, Select(rgb[1] == max, forGreen, forBlue));
  }
};

struct BlueThenGreen {
  template <class L>
  static L Choose(const Pixel<L>& rgb, L max, L forRed, L forGreen, L forBlue) {
    return Select(rgb[2] == max, forBlue, Select(rgb[1] == max, forGreen, forRed));
  }
};

// Yellow goes to red, cyan to green and magenta to blue.
struct PrimaryBefore {
  template <class L>
  static L Choose(const Pixel<L>& rgb, L max, L forRed, L forGreen, L forBlue) {
    return Select(Both(rgb[1] == max, rgb[0] != max), forGreen, Select(rgb[2] == max, forBlue, forRed));
  }
};

// The channels on either side of the largest, in the circular order R, G, B.
template <class L>
struct Neighbours {
  L next, previous;
};

template <class TieRule, class L>
inline Neighbours<L> NeighboursOf(const Pixel<L>& rgb, L max) {
  const auto [r, g, b] = rgb;
  const L next = TieRule::Choose(rgb, max, g, b, r);
  return {next, r ^ g ^ b ^ max ^ next};
}

// A divisor that may be zero, for a result that is then zero or discarded.
template <class L>
inline L AtLeastOne(L divisor) {
  return Max(divisor, Splat<L>(1));
}

// The result of a comparison as all bits or none. Left to see the comparison, gcc turns the few bitwise operations that
// follow into more selections.
template <class L>
inline L Mask(auto condition) {
  if constexpr (Scalar<L>) {
    return condition ? -1 : 0;
  } else {
    return Opaque(As<L>(condition));
  }
}

// In each sixth of the circle one channel is high, one is low, and the third is on its way between them:
//
//   sector   0        1        2        3        4        5
//   R        high     falling  low      low      rising   high
//   G        rising   high     high     falling  low      low
//   B        low      low      rising   high     high     falling
template <class L>
struct Sector {
  L oneToFour, twoOrThree, fromThree;  // masks

  Pixel<L> Arrange(L high, L between, L low) const {
    Pixel<L> rgb = {high, between, low};
    SwapWhere(oneToFour, rgb[0], rgb[1]);
    SwapWhere(twoOrThree, rgb[0], rgb[2]);
    SwapWhere(fromThree, rgb[1], rgb[2]);
    return rgb;
  }

 private:
  static void SwapWhere(L mask, L& a, L& b) {
    const L difference = (a ^ b) & mask;
    a ^= difference;
    b ^= difference;
  }
};

}  // namespace kroqw::models::hue
