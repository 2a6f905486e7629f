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

// Calls block(x) for blocks of kPixels that cover `columns`, of which the last may overlap the one before it. Where not
// even one block fits, calls pixel(x) for each column.
template <ptrdiff_t kPixels>
inline void CoverColumns(Span columns, auto block, auto pixel) {
  if (columns.Size() < kPixels) {
    for (ptrdiff_t x = columns.begin; x < columns.end; ++x) pixel(x);
  } else {
    for (ptrdiff_t x = columns.begin; x < columns.end; x += kPixels) block(std::min(x, columns.end - kPixels));
  }
}

}  // namespace kroqw::demosaic
