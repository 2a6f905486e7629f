// A reduction whose arguments have been checked.
#pragma once

#include "dither/work_buffer.h"
#include "frame/image.h"

namespace kroqw::dither {

using Layout = PixelLayout;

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
