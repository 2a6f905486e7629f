// The noise that moves thresholds: a fixed pseudo-random pattern that repeats every 1024 columns and 512 rows.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kroqw::dither {

inline constexpr float kHundredth = 0.01f;  // noise levels are percentages

class NoiseTables {
 public:
  static constexpr int kPeriod = 1024;

  // For values from `low` to `high`, in rows of up to `width` pixels.
  void Build(float low, float high, ptrdiff_t width);

  float At(size_t x, size_t y) const { return values_[(indices_[x % kPeriod] + 2 * y) % kPeriod]; }

 private:
  float values_[kPeriod];
  uint16_t indices_[kPeriod];  // for each column, a random number plus the column's own
};

}  // namespace kroqw::dither
