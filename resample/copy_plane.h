// The copy of a luma plane.
#pragma once

#include "frame/image.h"

namespace kroqw::resample {

// Copies a region that is not empty. With `streams` it is written past the cache, and fenced.
void CopyPlane8u(Plane<const uint8_t> src, Plane<uint8_t> dst, ImageSize size, bool streams = false);

}  // namespace kroqw::resample
