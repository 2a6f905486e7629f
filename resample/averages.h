// Means of two bytes. Longer weighted sums are nests of these, and are exact as long as only the outermost mean rounds
// up: what the inner ones drop is less than the final shift drops anyway.
#pragma once

#include "frame/simd/arithmetic.h"

namespace kroqw::resample {

// (a + b + 1) >> 1
inline constexpr auto AverageUp = [](U8x16 a, U8x16 b) { return Average(a, b); };

// (a + b) >> 1. In a nest of these, the inner complements cancel.
inline constexpr auto AverageDown = [](U8x16 a, U8x16 b) { return ~Average(~a, ~b); };

}  // namespace kroqw::resample
