// AHD one pixel at a time in 64-bit integers, to hold the vector code against.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "tests/support/mosaic.h"

namespace kroqw::testing {

// The constructor tabulates the whole image in stages, and Demosaic then only picks the horizontal
// or the vertical estimate for each pixel. A stage reads a little beyond the pixel it makes, so
// the filled margins shrink from 5 for samples to 3 for green, 2 for colours and 1 for
// differences.
class AhdDefinition {
 public:
  AhdDefinition(const Image& mosaic, BayerGrid grid) : size_(mosaic.size()), grid_(grid) {
    const int64_t max = mosaic.format().type == k8u ? UINT8_MAX : UINT16_MAX;
    samples_ = Tabulate<int64_t>(5, [&](int x, int y) {
      return static_cast<int64_t>(mosaic.Get(0, Mirrored(x, size_.width), Mirrored(y, size_.height)));
    });
    for (const int vertical : {0, 1}) {
      const auto green = Tabulate<int64_t>(3, [&](int x, int y) { return Green(x, y, !vertical, vertical); });
      estimates_[vertical] = Tabulate<Rgb>(2, [&](int x, int y) { return Colours(green, x, y, max); });
    }
    differences_ = Tabulate<int>(1, [&](int x, int y) { return HomogeneityDifference(x, y); });
  }

  // `region` lies inside the image.
  Image Demosaic(ImageRect region, SampleType type) const {
    // The interior: whole cells that start on red, five pixels or more from the edges of the image.
    int left = std::max(region.x, 5), top = std::max(region.y, 5);
    // Red sits in every other column and row, so one step at most finds it. With red on even
    // places, the interior of a 13 x 13 image starts at 6 and measures (8 - 6) / 2 * 2 = 2, while
    // at 12 x 12 it is empty.
    if (ComponentAt(grid_, left, 0) != 0 && ComponentAt(grid_, left, 1) != 0) ++left;
    if (ComponentAt(grid_, left, top) != 0) ++top;
    const int width = (std::min(region.x + region.width, size_.width - 5) - left) / 2 * 2;
    const int height = (std::min(region.y + region.height, size_.height - 5) - top) / 2 * 2;

    Image result(C3(type), {region.width, region.height});
    for (int y = region.y; y < region.y + region.height; ++y) {
      bool vertical = false;
      for (int x = region.x; x < region.x + region.width; ++x) {
        // A tie keeps the direction of the pixel to the left. That memory starts as horizontal on
        // each row and is dropped again where the interior begins and where it ends.
        if (width > 0 && y >= top && y < top + height && (x == left || x == left + width)) vertical = false;
        int vote = 0;
        for (int k = 0; k < 9; ++k) vote += differences_[Index(x - 1 + k % 3, y - 1 + k / 3)];
        if (vote != 0) vertical = vote < 0;
        const Rgb& rgb = estimates_[vertical][Index(x, y)];
        result.SetColour(x - region.x, y - region.y, {rgb.begin(), rgb.end()});
      }
    }
    return result;
  }

 private:
  using Rgb = std::array<int64_t, 3>;

  static int Mirrored(int c, int size) {
    // Reflects about the edge pixel without repeating it: with size 5, -1 becomes 1 and 5 becomes
    // 3. Both steps keep c odd or even, so a mirrored sample has the colour that its place in the
    // grid calls for. The size must be at least 2, or the recursion would not end.
    return c < 0 ? Mirrored(-c, size) : c < size ? c : Mirrored(2 * size - 2 - c, size);
  }

  size_t Index(int x, int y) const { return (y + 5) * (size_.width + 10) + x + 5; }

  // value(x, y) for the image and a margin around it.
  template <class T, class Value>
  std::vector<T> Tabulate(int margin, Value value) const {
    // The table has the full margin of 5 however little of it is filled, so that one Index serves
    // all tables.
    std::vector<T> table((size_.width + 10) * (size_.height + 10));
    for (int y = -margin; y < size_.height + margin; ++y) {
      for (int x = -margin; x < size_.width + margin; ++x) table[Index(x, y)] = value(x, y);
    }
    return table;
  }

  int64_t Green(int x, int y, int dx, int dy) const {
    const auto at = [&](int k) { return samples_[Index(x + k * dx, y + k * dy)]; };
    if (ComponentAt(grid_, x, y) == 1) return at(0);
    // Each shift rounds down on its own, below zero too. Neighbours 10 and 13 give 11, and 2 * 20
    // - 15 - 18 = 7 adds 1, which makes 12.
    const int64_t estimate = ((at(-1) + at(1)) >> 1) + ((2 * at(0) - at(-2) - at(2)) >> 2);
    return std::clamp(estimate, std::min(at(-1), at(1)), std::max(at(-1), at(1)));
  }

  Rgb Colours(const std::vector<int64_t>& green, int x, int y, int64_t max) const {
    const auto colour = [&](int component) {
      int64_t sum = 0, count = 0;  // over the one, two or four sites of that colour in the 3 x 3 pixels
      for (int k = 0; k < 9; ++k) {
        const int u = x - 1 + k % 3, v = y - 1 + k / 3;
        if (ComponentAt(grid_, u, v) == component) sum += samples_[Index(u, v)] - green[Index(u, v)], ++count;
      }
      // Counts of 1, 2 and 4 give shifts of 0, 1 and 2. At a site of the colour itself the count
      // is 1 and green cancels out, which leaves the sample.
      return std::clamp<int64_t>(green[Index(x, y)] + (sum >> count / 2), 0, max);
    };
    return {colour(0), green[Index(x, y)], colour(2)};
  }

  int HomogeneityDifference(int x, int y) const {
    int64_t luma[2][4], chroma[2][4];  // by estimate, then left, right, up, down
    for (const int vertical : {0, 1}) {
      const size_t neighbours[] = {Index(x - 1, y), Index(x + 1, y), Index(x, y - 1), Index(x, y + 1)};
      for (int n = 0; n < 4; ++n) {
        const auto difference = [&](int r, int g, int b) {
          const auto weigh = [&](const Rgb& p) { return (r * p[0] + g * p[1] + b * p[2] + 128) >> 8; };
          return weigh(estimates_[vertical][neighbours[n]]) - weigh(estimates_[vertical][Index(x, y)]);
        };
        const int64_t cb = difference(-38, -74, 112), cr = difference(112, -94, -18);
        luma[vertical][n] = std::abs(difference(66, 129, 25));
        chroma[vertical][n] = cb * cb + cr * cr;
      }
    }
    const auto isNear = [](const auto& d, int vertical, int n) {
      // Both estimates share one limit. If the horizontal one differs by 4 and 9 to left and
      // right, and the vertical one by 6 and 2 up and down, it is min(9, 6) = 6.
      return d[vertical][n] <= std::min(std::max(d[0][0], d[0][1]), std::max(d[1][2], d[1][3]));
    };
    int lead = 0;
    // A neighbour counts for an estimate only if it is near in both luma and chroma. The lead runs
    // from -4 to 4, and above zero it favours horizontal.
    for (int n = 0; n < 4; ++n)
      lead += (isNear(luma, 0, n) && isNear(chroma, 0, n)) - (isNear(luma, 1, n) && isNear(chroma, 1, n));
    return lead;
  }

  ImageSize size_;
  BayerGrid grid_;
  std::vector<int64_t> samples_;
  std::vector<Rgb> estimates_[2];  // horizontal, vertical
  std::vector<int> differences_;
};

}  // namespace kroqw::testing
