// The noise that moves thresholds: a fixed pseudo-random pattern that repeats every 1024 columns and 512 rows.
#pragma once

#include <algorithm>

#include "frame/simd/interleave.h"

namespace kroqw::dither {

inline constexpr float kHundredth = 0.01f;  // noise levels are percentages

class ReduceBitsNoiseTables {
 public:
  static constexpr int kPeriod = 1024;

  // For values from `low` to `high`, in rows of up to `width` pixels.
  void Build(float low, float high, ptrdiff_t width);

  float At(size_t x, size_t y) const { return *Find(x, y); }

  // The values of `count` pixels from (x, y) on, to to[0], to[1] and so on.
  void Run(ptrdiff_t x, ptrdiff_t y, ptrdiff_t count, auto to) const {
    const uint16_t shift = static_cast<uint16_t>(2 * y % kPeriod);
    for (ptrdiff_t done = 0; done < count;) {
      const ptrdiff_t column = (x + done) % kPeriod, pixels = std::min(count - done, kPeriod - column);
      const uint16_t* indices = &indices_[column];
      // One at a time: a vector would only hand its places back to scalar loads.
#pragma GCC unroll 4
      for (ptrdiff_t k = 0; k < pixels; ++k) to[done + k] = values_[(indices[k] + shift) & (kPeriod - 1)];
      done += pixels;
    }
  }

  // The 4 x 4 pixels from (x, y) on, a row to a vector.
  std::array<F32x4, 4> Tile(size_t x, size_t y) const {
    return Interleave(MakeArray<4>([&](int k) {
      const float* column = Find(x + k, y);
      return Pick<0, 2, 0, 2>(Load<F32x4>(column), Load<F32x4>(column + 4));
    }));
  }

 private:
  static constexpr int kOverhang = 8;

  // The value of a pixel. That of the pixel below it lies two further on.
  const float* Find(size_t x, size_t y) const { return &values_[(indices_[x % kPeriod] + 2 * y) % kPeriod]; }

  using NoiseValueTable = float[kPeriod + kOverhang];
  using NoiseIndexTable = uint16_t[kPeriod];

  NoiseValueTable values_;   // the first ones again at the end
  NoiseIndexTable indices_;  // for each column, a random number plus the column's own
};

}  // namespace kroqw::dither
