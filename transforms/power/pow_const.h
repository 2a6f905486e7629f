// The vector power routine: many floats to one exponent.
#pragma once

#include "kroqw/types.h"

namespace kroqw::transforms {

// dst[k] = src[k] ^ exponent, to a few units in the last place. `dst` may be `src`.
//
// Returns StatusBadSize for a count below 1, then StatusNullPointer. Otherwise writes every element, and returns the
// warning of the last one that had any: StatusSingularityWarning or StatusDomainWarning.
//
// Rounds to nearest and honours denormals whatever the caller's modes, which it restores. It clears the x87 exception
// flags. A caller in the default SSE mode also loses all SSE flags but precision; any other keeps its own.
Status PowConstVector(const float* src, float exponent, float* dst, int32_t count);

}  // namespace kroqw::transforms
