// The variable-number-of-gradients demosaic: its checks, its walk over the interior, and its frame.
#include "demosaic/vng_kernel.h"
#include "demosaic/window.h"
#include "frame/columns.h"
#include "frame/copy_memory.h"
#include "frame/image.h"

using namespace kroqw;
using namespace kroqw::demosaic;

namespace {

// Turns a one-channel Bayer image into four-channel pixels in B, G, R order. DemosaicVNG checks
// the arguments, clips the requested rectangle to the image and splits it into an interior, whose
// windows fit in the image, and a frame. DemosaicVNGInterior computes pixels, in blocks or singly,
// and Canvas finds their places in the destination. The frame repeats the nearest interior pixel,
// so the interior must be finished first; without an interior, that pixel is computed for each
// place in the frame.
template <class T>
using BgrxRow = PackedRow<T, 3, Bgr, Fourth::Kept>;

// Makes channels 0 to 2 of pixels whose windows lie inside the image.
template <class T>
class DemosaicVNGInterior {
 public:
  DemosaicVNGInterior(Plane<const T> src, BayerGrid grid, const float* scale) : src_(src), pattern_(grid) {
    // The caller's factors are in B, G, R order, while factors_ is indexed in R, G, B order. A
    // null pointer leaves all three at 1.
    if (scale) factors_ = {scale[2], scale[1], scale[0]};
    scales_ = factors_ != kUnscaled;
  }

  // `dst` receives the first of `columns`.
  void MakeRow(Span columns, ptrdiff_t y, T* dst) const {
    const auto place = [&](ptrdiff_t x) { return dst + 4 * (x - columns.begin); };
    const auto block = [&](ptrdiff_t x) {
      pattern_.IsGreen(x, y) ? MakeBlock<true>(x, y, place(x)) : MakeBlock<false>(x, y, place(x));
    };
    CoverColumns<kLanes<T>>(columns.begin, columns.end, block, [&](ptrdiff_t x) { MakePixel(x, y, place(x)); });
  }

  [[gnu::noinline]] KROQW_FLATTEN void MakePixel(ptrdiff_t x, ptrdiff_t y, T* dst) const {
    const auto p = [&](int dx, int dy) -> int32_t { return Load<T>(src_.Row(y + dy) + x + dx); };
    const auto colours = pattern_.IsGreen(x, y) ? vng::Interpolate<true>(p) : vng::Interpolate<false>(p);
    // Interpolated colours can leave the range of a sample, so they are saturated rather than
    // cast.
    BgrxRow<T>{dst}.Put(0, Saturated<T>(Finished(colours, y)));
  }

 private:
  static constexpr Pixel<float> kUnscaled = {1, 1, 1};

  // Every other pixel is a site of the same kind, so the even ones share one vector and the odd ones another.
  template <bool kGreenFirst>
  [[gnu::noinline]] KROQW_FLATTEN void MakeBlock(ptrdiff_t x, ptrdiff_t y, T* dst) const {
    // Pairs are loaded at even distances only, which keeps the loads within the windows of the block.
    const auto even = [&](int dx, int dy) {
      // The mask rounds down for negative distances too: dx = -1 loads from x - 2 and takes the
      // odd samples, the first of which is at x - 1.
      const auto pairs = LoadSamplePairs(src_.Row(y + dy) + x + (dx & ~1));
      return dx & 1 ? pairs.odd : pairs.even;
    };
    // Odd sites lie one pixel to the right, so their dx = 2 becomes 3, which still loads from x +
    // 2.
    const auto odd = [&](int dx, int dy) { return even(dx + 1, dy); };
    const auto evenColours = vng::Interpolate<kGreenFirst>(even), oddColours = vng::Interpolate<!kGreenFirst>(odd);
    BgrxRow<T>{dst}.StorePairs(0, {Finished(evenColours, y), Finished(oddColours, y)});
  }

  // In R, G, B order and scaled.
  template <class L>
  Pixel<L> Finished(Pixel<L> colours, ptrdiff_t y) const {
    // Interpolate puts the row's own colour first, which is blue on a blue row. The swap must
    // precede the scaling, because factors_ goes by R, G, B.
    if (!pattern_.IsRedRow(y)) std::swap(colours[Red], colours[Blue]);
    if (scales_) Repeat<3>([&](int k) { colours[k] = vng::Scale<T>(colours[k], factors_[k]); });
    return colours;
  }

  Plane<const T> src_;
  Pattern pattern_;
  Pixel<float> factors_ = kUnscaled;
  bool scales_;
};

// The destination, addressed by image coordinates.
template <class T>
struct Canvas {
  Plane<T> plane;
  // The image coordinates of the destination's first pixel. With left = -3, image column 0 goes to
  // destination column 3.
  ptrdiff_t left, top;

  T* At(ptrdiff_t x, ptrdiff_t y) const { return plane.Row(y - top) + 4 * (x - left); }

  void CopyPixel(ptrdiff_t fromX, ptrdiff_t toX, ptrdiff_t y) const {
    Store(At(toX, y), Load<Pixel<T, 4>>(At(fromX, y)));
  }

  void CopyRow(Span columns, ptrdiff_t fromY, ptrdiff_t toY) const {
    // A piece is 2^28 pixels of 8-bit samples or 2^27 of 16-bit ones, so its byte count of 2^30
    // fits an int32_t.
    constexpr ptrdiff_t kPixelBytes = 4 * sizeof(T), kPiece = (1 << 30) / kPixelBytes;  // the copy counts in 32 bits
    for (ptrdiff_t x = columns.begin; x < columns.end; x += kPiece) {
      CopyMemoryBlock(At(x, fromY), At(x, toY), static_cast<int32_t>(std::min(kPiece, columns.end - x) * kPixelBytes));
    }
  }
};

// The frame repeats whole pixels, so it takes over their fourth channel too.
template <class T>
void MakeInteriorAndFrame(const DemosaicVNGInterior<T>& interpolator, Region region, Region interior, Canvas<T> dst) {
  const auto [columns, rows] = interior;
  for (ptrdiff_t y = rows.begin; y < rows.end; ++y) {
    interpolator.MakeRow(columns, y, dst.At(columns.begin, y));
    // In a region that covers 10 columns, 0 and 1 repeat column 2, and 8 and 9 repeat column 7.
    for (ptrdiff_t x = region.columns.begin; x < columns.begin; ++x) dst.CopyPixel(columns.begin, x, y);
    for (ptrdiff_t x = columns.end; x < region.columns.end; ++x) dst.CopyPixel(columns.end - 1, x, y);
  }
  // These copies take in the side frames, and so fill the corners. They must follow the loop
  // above, which completes the first and last interior rows.
  for (ptrdiff_t y = region.rows.begin; y < rows.begin; ++y) dst.CopyRow(region.columns, rows.begin, y);
  for (ptrdiff_t y = rows.end; y < region.rows.end; ++y) dst.CopyRow(region.columns, rows.end - 1, y);
}

// A region that is all frame has nothing to copy from, so the pixels that it repeats are made for it.
template <class T>
void MakeFrameAlone(const DemosaicVNGInterior<T>& interpolator, Region region, ImageSizeL size, Canvas<T> dst) {
  // A count of 10 limits k to 2 .. 7. The limits are in order only from a count of 5 on, which
  // DemosaicVNG ensures.
  const auto nearest = [](ptrdiff_t k, ptrdiff_t count) { return Clamp(k, kReach, count - kReach - 1); };
  for (ptrdiff_t y = region.rows.begin; y < region.rows.end; ++y) {
    for (ptrdiff_t x = region.columns.begin; x < region.columns.end; ++x) {
      // MakePixel leaves the fourth channel as the destination held it, unlike the copies of a
      // frame around an interior.
      interpolator.MakePixel(nearest(x, size.width), nearest(y, size.height), dst.At(x, y));
    }
  }
}

template <class T>
Status DemosaicVNG(Plane<const T> src, ImageRectL roi, ImageSizeL size, const float* scale, Plane<T> dst,
                   BayerGrid grid) {
  if (!src.HasPointers() || !dst.HasPointers()) return StatusNullPointer;
  if (std::max({roi.width, roi.height, size.width, size.height}) > INT32_MAX) return StatusSizeTooLarge;
  if (std::min(size.width, size.height) < 2 * kReach + 1) return StatusBadSize;
  if (!IsGrid(grid)) return StatusBadArgument;
  const Region region = Clip(roi, size);
  // Nothing to make is a success, but only once the pointers, sizes and grid have passed.
  if (region.Empty()) return StatusOk;

  const DemosaicVNGInterior<T> interpolator(src, grid, scale);
  const Canvas<T> canvas = {dst, roi.x, roi.y};
  // This depends on the clipped region, not on the image alone: column 0 by itself, out of 10,
  // gives begin 2 and end 1, and so no interior.
  const Region interior = {Interior(region.columns, size.width), Interior(region.rows, size.height)};
  if (interior.Empty()) {
    MakeFrameAlone(interpolator, region, size, canvas);
  } else {
    MakeInteriorAndFrame(interpolator, region, interior, canvas);
  }
  return StatusOk;
}

// Widening lets the 32-bit and 64-bit entry points share one DemosaicVNG per sample type.
ImageRectL Long(ImageRect rect) { return {rect.x, rect.y, rect.width, rect.height}; }
ImageSizeL Long(ImageSize size) { return {size.width, size.height}; }

}  // namespace

// pSrc points to the first pixel of the image, wherever srcRoi lies, but pDst to the pixel for
// srcRoi's corner. scale may be null.
Status kroiCFAToBGRA_VNG_8u_C1C4R(const uint8_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                  const float scale[3], uint8_t* pDst, int dstStep, BayerGrid grid) {
  return DemosaicVNG<uint8_t>({pSrc, srcStep}, Long(srcRoi), Long(srcSize), scale, {pDst, dstStep}, grid);
}

Status kroiCFAToBGRA_VNG_8u_C1C4R_L(const uint8_t* pSrc, ImageRectL srcRoi, ImageSizeL srcSize, int64_t srcStep,
                                    const float scale[3], uint8_t* pDst, int64_t dstStep, BayerGrid grid) {
  return DemosaicVNG<uint8_t>({pSrc, srcStep}, srcRoi, srcSize, scale, {pDst, dstStep}, grid);
}

Status kroiCFAToBGRA_VNG_16u_C1C4R(const uint16_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                   const float scale[3], uint16_t* pDst, int dstStep, BayerGrid grid) {
  return DemosaicVNG<uint16_t>({pSrc, srcStep}, Long(srcRoi), Long(srcSize), scale, {pDst, dstStep}, grid);
}

// A pixel takes 8 bytes here, so CopyRow needs 16 pieces for a row of INT32_MAX pixels, the widest
// that DemosaicVNG accepts.
Status kroiCFAToBGRA_VNG_16u_C1C4R_L(const uint16_t* pSrc, ImageRectL srcRoi, ImageSizeL srcSize, int64_t srcStep,
                                     const float scale[3], uint16_t* pDst, int64_t dstStep, BayerGrid grid) {
  return DemosaicVNG<uint16_t>({pSrc, srcStep}, srcRoi, srcSize, scale, {pDst, dstStep}, grid);
}
