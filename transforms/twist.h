// The arithmetic of the colour twists, in single precision. The grouping of the sums is part of the results.
#pragma once

#include <limits>

#include "frame/simd/arithmetic.h"
#include "frame/simd/interleave.h"

namespace kroqw::transforms {

// A copy of the caller's matrix, which may lie in the destination. Lane c of column j weights input j in output c.
using TwistColumns = std::array<F32x4, 4>;

inline TwistColumns TransposeTwist4x4(const float (*twist)[4]) { return LoadInterleaved<float, 4>(twist); }

// lanes: rows m0 m1 m2 and zeros, transposed to columns m0j m1j m2j 0
inline TwistColumns TransposeTwist3x4(const float (*twist)[4]) {
  return Deinterleave(std::array{Load<F32x4>(twist), Load<F32x4>(twist + 1), Load<F32x4>(twist + 2), F32x4{}});
}

// Three channels of type T, with offsets in the last column. A kernel of frame/walk.h.
template <class T>
struct Twist3x4 {
  TwistColumns columns;

  template <class L>
  Pixel<L> operator()(const Pixel<L>& pixel) const {
    if constexpr (std::is_integral_v<T>) {
      const auto twisted = Apply(MakeArray<3>([&](int k) { return ToFloat(pixel[k]); }));
      return MakeArray<3>([&](int k) { return Round(Limited(twisted[k])); });
    } else {
      return Apply(pixel);
    }
  }

 private:
  template <class F>
  Pixel<F> Apply(const Pixel<F>& s) const {
    return MakeArray<3>(
        [&](int c) { return (columns[3][c] + columns[0][c] * s[0]) + (columns[1][c] * s[1] + columns[2][c] * s[2]); });
  }

  // Unlike Clamp, this takes NaN to the upper bound.
  template <class F>
  static F Limited(F v) {
    return Max(Min(v, Splat<F>(std::numeric_limits<T>::max())), Splat<F>(std::numeric_limits<T>::min()));
  }
};

// One pixel of four channels, without offsets.
inline F32x4 Twist4x4(const TwistColumns& columns, F32x4 s) {
  return ((columns[0] * s[0] + columns[1] * s[1]) + columns[2] * s[2]) + columns[3] * s[3];
}

}  // namespace kroqw::transforms
