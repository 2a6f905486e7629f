// The exports between interleaved three-channel pixels, most of which take their steps in whole samples.
#pragma once

#include "frame/ways.h"

namespace kroqw::models {

// The same view with its step rounded down to whole samples.
template <class View>
inline View InWholeSamples(View view) {
  view.step = WholeSamples<std::remove_pointer_t<decltype(view.origin)>>(view.step);
  return view;
}

// Walk, with both steps rounded so.
template <class Way>
inline Status Convert(const auto& src, const auto& dst, ImageSize size, const auto& kernel) {
  return Walk<Way>(InWholeSamples(src), InWholeSamples(dst), size, kernel);
}

}  // namespace kroqw::models
