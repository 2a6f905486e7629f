// A reduction whose arguments have been checked.
#pragma once

#include "dither/work_buffer.h"
#include "frame/image.h"

namespace kroqw::dither {

struct Layout {
  int processedChannels;
  int pixelStride;  // samples

  bool operator==(const Layout&) const = default;
};

inline constexpr Layout kC1 = {1, 1}, kC3 = {3, 3}, kC4 = {4, 4}, kAC4 = {3, 4};

template <class Src, class Dst>
struct Request {
  Plane<const Src> src;
  Plane<Dst> dst;
  ImageSize size;
  Layout layout;
  int maxLevel;  // one less than the number of levels
  int noiseLevel;
  WorkBuffer buffer;
};

}  // namespace kroqw::dither
