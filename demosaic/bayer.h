// What all demosaicing methods share: the colour of a site, and regions of an image.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "kroqw/demosaic.h"

namespace kroqw::demosaic {

constexpr bool IsGrid(BayerGrid grid) { return grid >= BayerBGGR && grid <= BayerGRBG; }

// Also the channel of that colour in a Pixel.
enum Colour { Red, Green, Blue };

// The colour filter over an image. Coordinates may be negative.
class Pattern {
 public:
  constexpr explicit Pattern(BayerGrid grid)
      : redColumn_(grid == BayerBGGR || grid == BayerGRBG), redRow_(grid == BayerBGGR || grid == BayerGBRG) {}

  // A row or column holds green and one other colour.
  constexpr bool IsRedColumn(ptrdiff_t x) const { return (x & 1) == redColumn_; }
  constexpr bool IsRedRow(ptrdiff_t y) const { return (y & 1) == redRow_; }
  constexpr bool IsGreen(ptrdiff_t x, ptrdiff_t y) const { return IsRedColumn(x) != IsRedRow(y); }

  constexpr Colour At(ptrdiff_t x, ptrdiff_t y) const { return IsGreen(x, y) ? Green : IsRedRow(y) ? Red : Blue; }

 private:
  int redColumn_, redRow_;  // the red site of the cell at (0, 0)
};

// The columns or rows from `begin` up to `end`.
struct Span {
  ptrdiff_t begin, end;

  constexpr ptrdiff_t Size() const { return end - begin; }
  constexpr bool Empty() const { return end <= begin; }
};

struct Region {
  Span columns, rows;

  constexpr bool Empty() const { return columns.Empty() || rows.Empty(); }
};

// Those of `count` positions from `first` on that lie in 0 .. limit - 1. No `first` or `count` overflows.
constexpr Span Clip(int64_t first, int64_t count, int64_t limit) {
  if (count < 1 || first >= limit) return {0, 0};
  return {std::max<int64_t>(first, 0),
          first < 0 ? std::min(first + count, limit) : first + std::min(count, limit - first)};
}

// The part of an ImageRect or ImageRectL that lies inside the image.
constexpr Region Clip(const auto& rect, const auto& imageSize) {
  return {Clip(rect.x, rect.width, imageSize.width), Clip(rect.y, rect.height, imageSize.height)};
}

}  // namespace kroqw::demosaic
