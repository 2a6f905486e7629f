// The adaptive homogeneity-directed demosaic: its checks, its region, and the walk over the region's tiles.
#include "demosaic/ahd16/arithmetic.h"
#include "demosaic/ahd8/arithmetic.h"
#include "demosaic/ahd_pipeline.h"
#include "frame/checks.h"

namespace kroqw::demosaic::ahd {
namespace {

constexpr ImageSize kSmallestImage = {5, 5};
constexpr ptrdiff_t kBufferMargin = 6;  // samples by which a row of the work buffer exceeds the region

// A negative origin moves the region instead of shrinking it, unlike in the other demosaics.
Region RegionOf(ImageRect roi, ImageSize size) {
  return Clip(ImageRect{std::max(roi.x, 0), std::max(roi.y, 0), roi.width, roi.height}, size);
}

// The whole cells of the region, each starting on red, that need no mirrored sample; the rest are its edge bands.
// One set of formulas serves both, but a run of tied votes does not cross the seam between them.
Region InteriorOf(const Region& region, ImageSize size, Pattern pattern) {
  const auto cells = [](Span span, ptrdiff_t limit, bool evenIsRed) {
    ptrdiff_t begin = std::max<ptrdiff_t>(span.begin, kReach);
    if ((begin % 2 == 0) != evenIsRed) ++begin;
    return Span{begin, begin + ((std::min(span.end, limit - kReach) - begin) & -2)};
  };
  const Region interior = {cells(region.columns, size.width, pattern.IsRedColumn(0)),
                           cells(region.rows, size.height, pattern.IsRedRow(0))};
  return interior.Empty() ? Region{} : interior;
}

template <class Arithmetic, class T>
Status DemosaicAHDDriver(Plane<const T> src, ImageRect roi, ImageSize size, Plane<T> dst, BayerGrid grid,
                         Plane<T> buffer) {
  if (const Status error = CheckArguments({.minimum = kSmallestImage}, size, src, dst)) return error;
  if (!IsGrid(grid)) return StatusBadArgument;
  const Region region = RegionOf(roi, size);
  if (region.Empty()) return StatusOk;
  if (!buffer.HasPointers()) return StatusNullPointer;
  if (buffer.step < (region.columns.Size() + kBufferMargin) * ptrdiff_t{sizeof(T)}) return StatusBadStep;

  // The pipeline's rows are on the stack, where they are aligned. The buffer holds only what passes between tiles that
  // lie side by side: a byte a row, which fits its first row because tiles are square.
  const Pattern pattern(grid);
  Pipeline<Arithmetic> pipeline({src, size, pattern}, region, InteriorOf(region, size, pattern),
                                reinterpret_cast<uint8_t*>(buffer.origin));
  const auto [columns, rows] = region;
  for (ptrdiff_t y = rows.begin; y < rows.end; y += kTileSize) {
    for (ptrdiff_t x = columns.begin; x < columns.end; x += kTileSize) {
      pipeline.Run({Clip(x, kTileSize, columns.end), Clip(y, kTileSize, rows.end)},
                   {dst.Row(y - rows.begin) + 3 * (x - columns.begin), dst.step});
    }
  }
  return StatusOk;
}

}  // namespace
}  // namespace kroqw::demosaic::ahd

using namespace kroqw;
using namespace kroqw::demosaic::ahd;

Status kroiDemosaicAHD_8u_C1C3R(const uint8_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep, uint8_t* pDst,
                                int dstStep, BayerGrid grid, uint8_t* pBuffer, int bufferStep) {
  return DemosaicAHDDriver<Arithmetic8u>(Plane{pSrc, srcStep}, srcRoi, srcSize, Plane{pDst, dstStep}, grid,
                                         Plane{pBuffer, bufferStep});
}

Status kroiDemosaicAHD_16u_C1C3R(const uint16_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep, uint16_t* pDst,
                                 int dstStep, BayerGrid grid, uint16_t* pBuffer, int bufferStep) {
  return DemosaicAHDDriver<Arithmetic16u>(Plane{pSrc, srcStep}, srcRoi, srcSize, Plane{pDst, dstStep}, grid,
                                          Plane{pBuffer, bufferStep});
}
