// Bayer images made from colour images.
#pragma once

#include "kroqw/demosaic.h"
#include "tests/support/image.h"

namespace kroqw::testing {

inline constexpr BayerGrid kGrids[] = {BayerBGGR, BayerRGGB, BayerGBRG, BayerGRBG};

// The component that pixel (x, y) records: 0 for red, 1 for green, 2 for blue.
inline int ComponentAt(BayerGrid grid, int x, int y) {
  constexpr int kCells[4][2][2] = {{{2, 1}, {1, 0}}, {{0, 1}, {1, 2}}, {{1, 2}, {0, 1}}, {{1, 0}, {2, 1}}};
  return kCells[grid][y & 1][x & 1];
}

// What a sensor behind `grid` records of `scene`.
inline Image Mosaic(const Image& scene, BayerGrid grid, const Placement& placement = {}) {
  Image mosaic(C1(scene.format().type), scene.size(), placement);
  for (int y = 0; y < scene.size().height; ++y) {
    for (int x = 0; x < scene.size().width; ++x) mosaic.Set(0, x, y, scene.Get(ComponentAt(grid, x, y), x, y));
  }
  return mosaic;
}

}  // namespace kroqw::testing
