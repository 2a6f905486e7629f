// The bilinear demosaic, whose green follows edges.
#include "demosaic/window.h"
#include "frame/checks.h"
#include "frame/columns.h"
#include "frame/image.h"
#include "frame/simd/arithmetic.h"

using namespace kroqw;
using namespace kroqw::demosaic;

namespace {

// (a + b + c + d + 2) >> 2
int32_t AverageOfFour(int32_t a, int32_t b, int32_t c, int32_t d) { return (a + b + c + d + 2) >> 2; }

// The average of two averages is one too high where it rounds up and either of them did so too.
template <Vector V>
V AverageOfFour(V a, V b, V c, V d) {
  const V ab = Average(a, b), cd = Average(c, d);
  return Average(ab, cd) - (((a ^ b) | (c ^ d)) & (ab ^ cd) & 1);
}

enum GreenRule { AllAround, AlongEdges };

// A site's colours are, in this order, the one that shares its row with green, green, and the third. at(dx, dy) is a
// neighbour's sample, in a scalar or in each lane. Only AlongEdges looks further than one pixel.

auto GreenSite(auto at) { return std::array{Average(at(-1, 0), at(1, 0)), at(0, 0), Average(at(0, -1), at(0, 1))}; }

template <GreenRule kRule>
auto RedOrBlueSite(auto at) {
  const auto left = at(-1, 0), right = at(1, 0), up = at(0, -1), down = at(0, 1);
  auto green = AverageOfFour(left, right, up, down);
  if constexpr (kRule == AlongEdges) {
    const auto dh = AbsoluteDifference(at(-2, 0), at(2, 0)), dv = AbsoluteDifference(at(0, -2), at(0, 2));
    green = Select(dv <= dh, Select(dh <= dv, green, Average(up, down)), Average(left, right));
  }
  return std::array{at(0, 0), green, AverageOfFour(at(-1, -1), at(1, -1), at(-1, 1), at(1, 1))};
}

// Reflects an index at the ends of 0 .. size - 1. The mirror image of a pixel has the colour of that pixel.
ptrdiff_t Before(ptrdiff_t index) { return index > 0 ? index - 1 : 1; }
ptrdiff_t After(ptrdiff_t index, ptrdiff_t size) { return index + 1 < size ? index + 1 : size - 2; }

// Makes `columns` of row y. Red rows are stored as Rgb and blue rows as Bgr, which puts each colour in its place.
template <GreenRule kRule, class T, ChannelOrder kOrder>
KROQW_FLATTEN void MakeRow(Plane<const T> src, ImageSize size, Pattern pattern, Span columns, ptrdiff_t y,
                           PackedRow<T, 3, kOrder> dst) {
  const T* const rows[] = {src.Row(Before(y)), src.Row(y), src.Row(After(y, size.height))};
  const auto row = [&](int dy) { return dy < -1 || dy > 1 ? src.Row(y + dy) : rows[dy + 1]; };
  const auto put = [&](ptrdiff_t x, Pixel<int32_t> pixel) {
    dst.Put(x - columns.begin, MakeArray<3>([&](int k) { return static_cast<T>(pixel[k]); }));
  };

  const auto framePixel = [&](ptrdiff_t x) {
    const ptrdiff_t around[] = {Before(x), x, After(x, size.width)};
    const auto at = [&](int dx, int dy) -> int32_t { return Load<T>(row(dy) + around[dx + 1]); };
    put(x, pattern.IsGreen(x, y) ? GreenSite(at) : RedOrBlueSite<AllAround>(at));
  };
  const auto pixel = [&](ptrdiff_t x) {
    const auto at = [&](int dx, int dy) -> int32_t { return Load<T>(row(dy) + x + dx); };
    put(x, pattern.IsGreen(x, y) ? GreenSite(at) : RedOrBlueSite<kRule>(at));
  };
  // Both kinds of site are computed in every lane, which is cheaper than sorting the samples.
  const auto block = [&](ptrdiff_t x) {
    const auto at = [&](int dx, int dy) { return Load<Vec<T>>(row(dy) + x + dx); };
    if (pattern.IsGreen(x, y)) {
      dst.StoreAlternately(x - columns.begin, GreenSite(at), RedOrBlueSite<kRule>(at));
    } else {
      dst.StoreAlternately(x - columns.begin, RedOrBlueSite<kRule>(at), GreenSite(at));
    }
  };

  const Span interior = Interior(columns, size.width);
  for (ptrdiff_t x = columns.begin; x < std::min(interior.begin, columns.end); ++x) framePixel(x);
  CoverColumns<kLanes<T>>(interior.begin, interior.end, block, pixel);
  for (ptrdiff_t x = std::max(interior.begin, interior.end); x < columns.end; ++x) framePixel(x);
}

template <class T>
Status CFAToRGBDriver(const T* srcOrigin, ImageRect roi, ImageSize size, int srcStep, T* dstOrigin, int dstStep,
                      BayerGrid grid) {
  const Plane src{srcOrigin, WholeSamples<T>(srcStep)};
  const Plane dst{dstOrigin, WholeSamples<T>(dstStep)};
  if (const Status error = CheckArguments({.minimum = {2, 2}}, size, src, dst)) return error;
  if (!IsGrid(grid)) return StatusBadArgument;
  const Region region = Clip(roi, size);
  if (region.Empty()) return StatusOk;

  const Pattern pattern(grid);
  const Span interior = Interior(region.rows, size.height);
  for (ptrdiff_t y = region.rows.begin; y < region.rows.end; ++y) {
    const auto makeRow = [&](auto dstRow) {
      if (y >= interior.begin && y < interior.end) {
        MakeRow<AlongEdges>(src, size, pattern, region.columns, y, dstRow);
      } else {
        MakeRow<AllAround>(src, size, pattern, region.columns, y, dstRow);
      }
    };
    T* const first = dst.Row(y - roi.y) + 3 * (region.columns.begin - roi.x);
    pattern.IsRedRow(y) ? makeRow(PackedRow<T, 3, Rgb>{first}) : makeRow(PackedRow<T, 3, Bgr>{first});
  }
  return StatusOk;
}

}  // namespace

Status kroiCFAToRGB_8u_C1C3R(const uint8_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep, uint8_t* pDst,
                             int dstStep, BayerGrid grid, int /*reserved*/) {
  return CFAToRGBDriver(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid);
}

Status kroiCFAToRGB_16u_C1C3R(const uint16_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep, uint16_t* pDst,
                              int dstStep, BayerGrid grid, int /*reserved*/) {
  return CFAToRGBDriver(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid);
}
