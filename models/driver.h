// Checks the arguments of a conversion between interleaved three-channel pixels, and walks its region.
#pragma once

#include "frame/checks.h"
#include "frame/map_pixels.h"

namespace kroqw::models {

// The same view with its step rounded down to whole samples.
template <class View>
inline View InWholeSamples(View view) {
  view.step = WholeSamples<std::remove_pointer_t<decltype(view.origin)>>(view.step);
  return view;
}

// `kernel` is a kernel of MapPixels, or a Split of them.
template <class Src, class Dst, class Kernel>
inline Status Convert(const Src& src, const Dst& dst, ImageSize size, const Kernel& kernel) {
  if (const Status error = CheckArguments({}, size, src, dst)) return error;
  MapPixels(InWholeSamples(src), InWholeSamples(dst), size, kernel);
  return StatusOk;
}

}  // namespace kroqw::models
