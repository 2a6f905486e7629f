// The reference levels of tone mapping. The arguments have been checked.
#pragma once

#include "frame/image.h"

namespace kroqw::transforms {

// Ignores NaN, and is at least -FLT_MAX.
float MaxPlane32f(Plane<const float> src, ImageSize size);

// Each row is summed in single precision, in an order that depends on its alignment, and the rows in double precision.
double SumPlane32f(Plane<const float> src, ImageSize size);

inline double MeanPlane32f(Plane<const float> src, ImageSize size) {
  return SumPlane32f(src, size) / static_cast<double>(int64_t{size.width} * size.height);
}

}  // namespace kroqw::transforms
