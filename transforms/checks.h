// The argument checks of the operations that refuse a step below 1.
#pragma once

#include "frame/checks.h"
#include "frame/image.h"

namespace kroqw::transforms {

template <class T>
inline ptrdiff_t StepOf(const Plane<T>& image) {
  return image.step;
}

template <class T>
inline ptrdiff_t StepOf(const Planar<T, 3>& image) {
  return image[0].step;
}

// Pointers, then the size, then the steps.
inline Status CheckWithSteps(ImageSize size, const auto& src, const auto& dst) {
  if (const Status error = CheckArguments({}, size, src, dst)) return error;
  return StepOf(src) < 1 || StepOf(dst) < 1 ? StatusBadStep : StatusOk;
}

}  // namespace kroqw::transforms
