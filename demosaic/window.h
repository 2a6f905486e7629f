// The 5 x 5 window that the bilinear and VNG methods slide over an image.
#pragma once

#include "demosaic/bayer.h"

namespace kroqw::demosaic {

// From the centre of the window to its edge.
inline constexpr int kReach = 2;

// The part of `span` whose windows lie inside an image of `size` columns or rows. The rest is the frame.
constexpr Span Interior(Span span, ptrdiff_t size) {
  return {std::max<ptrdiff_t>(span.begin, kReach), std::min(span.end, size - kReach)};
}

}  // namespace kroqw::demosaic
