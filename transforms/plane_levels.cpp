/*
 * Reduces a float plane to its maximum or its sum, four lanes at a time. The maximum may be
 * gathered in any grouping, but the sum is rounded at each addition, so the assignment of samples
 * to lanes and the order of the final additions are part of its result.
 */
#include "transforms/plane_levels.h"

#include <cfloat>

#include "frame/columns.h"
#include "frame/simd/arithmetic.h"

namespace kroqw::transforms {
namespace {

// Sixteen partial sums in four groups. Which sample goes to which lane decides the last bits of the mean.
F32x4 SumRow(const float* row, ptrdiff_t width) {
  std::array<F32x4, 4> groups{};
  ptrdiff_t x = 0;
  const auto addFour = [&](int group) { groups[group] += Load<F32x4>(row + x), x += 4; };
  const auto addTwo = [&](int group) { groups[group] += LoadLow<F32x4, 8>(row + x), x += 2; };
  const auto addOne = [&](int group) { groups[group] += LoadLow<F32x4, 4>(row + x), x += 1; };

  const ptrdiff_t bytesToAlign = BytesToAlignment(row);
  if (bytesToAlign % 4 == 0) {
    // A lead-in of 3 samples puts two in group 0 and one in group 1. A row shorter than its
    // lead-in skips this and is left to the tail.
    if (const ptrdiff_t leadIn = bytesToAlign / 4; leadIn <= width) {
      if (leadIn & 2) addTwo(0);
      if (leadIn & 1) addOne(1);
    }
    while (width - x >= 16) Repeat<4>(addFour);
    // An aligned row of 31 samples splits into 16, 8, 4, 2 and 1.
    if (width - x >= 8) Repeat<2>(addFour);
    if (width - x >= 4) addFour(2);
  } else {
    while (width - x >= 4) addFour(0);
  }
  if (width - x >= 2) addTwo(3);
  if (width - x >= 1) addOne(2);
  return (groups[0] + groups[1]) + (groups[2] + groups[3]);
}

}  // namespace

KROQW_FLATTEN float MaxPlane32f(Plane<const float> src, ImageSize size) {
  // Max gives its second operand where the first is NaN.
  auto largest = MakeArray<4>([](int) { return Splat<F32x4>(-FLT_MAX); });
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    const float* row = src.Row(y);
    // The accumulator has to stay the second operand, or a NaN sample would replace it.
    ForEachColumn<16>(
        0, size.width,
        [&](ptrdiff_t x) { Repeat<4>([&](int k) { largest[k] = Max(Load<F32x4>(row + x + 4 * k), largest[k]); }); },
        [&](ptrdiff_t x) { largest[0] = Max(Splat<F32x4>(Load<float>(row + x)), largest[0]); });
  }
  const F32x4 lanes = Max(Max(largest[0], largest[1]), Max(largest[2], largest[3]));
  return Max(Max(lanes[0], lanes[1]), Max(lanes[2], lanes[3]));
}

KROQW_FLATTEN double SumPlane32f(Plane<const float> src, ImageSize size) {
  double even = 0, odd = 0;
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    const F32x4 lanes = SumRow(src.Row(y), size.width);
    // The two lanes are added in single precision and only then widened.
    even += lanes[0] + lanes[2];
    odd += lanes[1] + lanes[3];
  }
  return even + odd;
}

}  // namespace kroqw::transforms
