// The argument checks that every image operation starts with.
#pragma once

#include <cstdint>

#include "kroqw/types.h"

namespace kroqw {

// Which error wins when a call has both a null pointer and a bad size. Callers can tell, so each export keeps its own.
enum CheckOrder {
  PointersFirst,  // every pointer, then the size
  PlanesLast,     // the arguments that are pointers, the size, then the pointers inside the plane arrays
  SizeFirst,      // the size, then every pointer
};

// The minimum of a dimension that is not tested.
inline constexpr int32_t kAnySize = INT32_MIN;

struct Checks {
  CheckOrder order = PointersFirst;
  ImageSize minimum = {1, 1};
};

// `images` are views (see image.h).
template <class... Images>
inline Status CheckArguments(Checks checks, ImageSize size, const Images&... images) {
  const bool hasSize = size.width >= checks.minimum.width && size.height >= checks.minimum.height;
  if (checks.order == SizeFirst && !hasSize) return StatusBadSize;
  if (!(images.HasPointers() && ...)) return StatusNullPointer;
  if (checks.order == PlanesLast && !hasSize) return StatusBadSize;
  if (!(images.HasPlanes() && ...)) return StatusNullPointer;
  return hasSize ? StatusOk : StatusBadSize;
}

// Which error wins when a call has both a bad size and a step below 1. A null pointer wins over either.
enum StepOrder { StepsLast, StepsBeforeSize };

// For the exports that refuse a step below 1.
inline Status CheckWithSteps(ImageSize size, const auto& src, const auto& dst, StepOrder order = StepsLast) {
  const Status error = CheckArguments({}, size, src, dst);
  if (error == StatusNullPointer || (error == StatusBadSize && order == StepsLast)) return error;
  return src.HasPositiveSteps() && dst.HasPositiveSteps() ? error : StatusBadStep;
}

}  // namespace kroqw
