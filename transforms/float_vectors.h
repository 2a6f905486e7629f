// Operations on runs of floats. `src` and `dst` are the same run or do not overlap, and need no alignment.
#pragma once

#include "frame/columns.h"
#include "frame/simd/vector.h"
#include "kroqw/types.h"

namespace kroqw::transforms {

// dst[k] = operation(src[k]), for an operation that takes both float and F32x4.
inline void MapFloats(const float* src, float* dst, ptrdiff_t count, auto operation) {
  ForEachColumn<kLanes<float>>(
      0, count, [&](ptrdiff_t k) { Store(dst + k, operation(Load<F32x4>(src + k))); },
      [&](ptrdiff_t k) { Store(dst + k, operation(Load<float>(src + k))); });
}

// Each returns StatusNullPointer, StatusBadSize for a count below 1, or StatusOk.
Status CopyFloats(const float* src, float* dst, int32_t count);
// A constant of zero copies, so negative zeros keep their sign.
Status AddConstFloat(const float* src, float constant, float* dst, int32_t count);
Status SubConstFloat(const float* src, float constant, float* dst, int32_t count);

}  // namespace kroqw::transforms
