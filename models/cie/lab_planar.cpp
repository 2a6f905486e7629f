// Linear RGB to and from CIE Lab, in planes.
#include "kroqw/models.h"
#include "models/cie/driver.h"
#include "models/cie/lab.h"

using namespace kroqw;
using namespace kroqw::models::cie;

namespace {

// Whether a batch at a time gives what a pixel at a time does. It does unless a destination row starts less than a
// batch after another row; the same start, as in place, is harmless.
template <class T>
bool SuitsBatches(const PlanarRow<const T, 3>& src, const PlanarRow<T, 3>& dst) {
  const auto closelyAfter = [](const T* row, const T* other) {
    return reinterpret_cast<uintptr_t>(row) - reinterpret_cast<uintptr_t>(other) - 1 < kParts * kVectorBytes - 1;
  };
  bool clashes = false;
  Repeat<9>([&](int k) {
    clashes |= closelyAfter(dst.planes[k / 3], src.planes[k % 3]) || closelyAfter(dst.planes[k / 3], dst.planes[k % 3]);
  });
  return !clashes;
}

template <class T, class Kernel>
[[gnu::flatten]] Status ConvertPlanes(Planar<const T, 3> src, Planar<T, 3> dst, ImageSizeL size, Kernel kernel) {
  if (const Status error = CheckArguments({}, {size.width > 0, size.height > 0}, src, dst)) return error;
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    const auto from = src.Row(y);
    const auto to = dst.Row(y);
    if (SuitsBatches(from, to)) {
      MapBatches(from, to, 0, size.width, kernel);
    } else {
      for (ptrdiff_t x = 0; x < size.width; ++x) MapFew(from, to, x, 1, kernel);
    }
  }
  return StatusOk;
}

ImageSizeL Long(ImageSize size) { return {size.width, size.height}; }

}  // namespace

Status kroiRGBToLab_32f_P3R(const float* const src[3], const int srcStep[3], float* const dst[3], const int dstStep[3],
                            ImageSize roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), Long(roiSize), RgbToLab<float>{});
}

Status kroiRGBToLab_32f_P3R_L(const float* const src[3], const int64_t srcStep[3], float* const dst[3],
                              const int64_t dstStep[3], ImageSizeL roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), roiSize, RgbToLab<float>{});
}

Status kroiRGBToLab_64f_P3R(const double* const src[3], const int srcStep[3], double* const dst[3],
                            const int dstStep[3], ImageSize roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), Long(roiSize), RgbToLab<double>{});
}

Status kroiRGBToLab_64f_P3R_L(const double* const src[3], const int64_t srcStep[3], double* const dst[3],
                              const int64_t dstStep[3], ImageSizeL roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), roiSize, RgbToLab<double>{});
}

Status kroiLabToRGB_32f_P3R(const float* const src[3], const int srcStep[3], float* const dst[3], const int dstStep[3],
                            ImageSize roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), Long(roiSize), LabToRgb<float, Subtracted>{});
}

Status kroiLabToRGB_32f_P3R_L(const float* const src[3], const int64_t srcStep[3], float* const dst[3],
                              const int64_t dstStep[3], ImageSizeL roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), roiSize, LabToRgb<float, Subtracted>{});
}

Status kroiLabToRGB_64f_P3R(const double* const src[3], const int srcStep[3], double* const dst[3],
                            const int dstStep[3], ImageSize roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), Long(roiSize), LabToRgb<double, Subtracted>{});
}

Status kroiLabToRGB_64f_P3R_L(const double* const src[3], const int64_t srcStep[3], double* const dst[3],
                              const int64_t dstStep[3], ImageSizeL roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), roiSize, LabToRgb<double, Subtracted>{});
}
