// Linear RGB to and from CIE Lab, in planes.
#include "kroqw/models.h"
#include "models/cie/batches.h"
#include "models/cie/lab.h"

using namespace kroqw;
using namespace kroqw::models;
using namespace kroqw::models::cie;

namespace {

// `size` is an ImageSize or an ImageSizeL.
Status ConvertPlanes(const auto& src, const auto& dst, auto size, const auto& kernel) {
  // The check gets each side as 1 or 0, since a side of an ImageSizeL may not fit the type that it
  // takes. Zero and negative sides therefore look the same to it.
  if (const Status error = CheckArguments({}, {size.width > 0, size.height > 0}, src, dst)) return error;
  // The walk reports no error here, so the check has to come first. Widening both kinds of size to
  // ImageSizeL lets them share one walk.
  WalkRows<InPixelOrder<InBatches>>(src, dst, ImageSizeL{size.width, size.height}, kernel);
  return StatusOk;
}

}  // namespace

// At Y = 0.001, below the dark threshold, L is on the straight line: 0.001 * 903.3 = 0.9033.
// Values of Y above 1 are capped and give L = 100.
Status kroiRGBToLab_32f_P3R(const float* const src[3], const int srcStep[3], float* const dst[3], const int dstStep[3],
                            ImageSize roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), roiSize, RgbToLab<float>{});
}

Status kroiRGBToLab_32f_P3R_L(const float* const src[3], const int64_t srcStep[3], float* const dst[3],
                              const int64_t dstStep[3], ImageSizeL roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), roiSize, RgbToLab<float>{});
}

// The double kernel calls `pow` in every lane above the dark threshold, with no bracketing to
// spare it, and uses the matrix unrounded.
Status kroiRGBToLab_64f_P3R(const double* const src[3], const int srcStep[3], double* const dst[3],
                            const int dstStep[3], ImageSize roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), roiSize, RgbToLab<double>{});
}

Status kroiRGBToLab_64f_P3R_L(const double* const src[3], const int64_t srcStep[3], double* const dst[3],
                              const int64_t dstStep[3], ImageSizeL roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), roiSize, RgbToLab<double>{});
}

// Subtracted computes f(Z) as fy - 0.005 b, where the packed float form adds -0.005 b. The two
// agree when rounding to nearest, but not in the directed modes, so they are not interchangeable.
Status kroiLabToRGB_32f_P3R(const float* const src[3], const int srcStep[3], float* const dst[3], const int dstStep[3],
                            ImageSize roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), roiSize, LabToRgb<float, Subtracted>{});
}

Status kroiLabToRGB_32f_P3R_L(const float* const src[3], const int64_t srcStep[3], float* const dst[3],
                              const int64_t dstStep[3], ImageSizeL roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), roiSize, LabToRgb<float, Subtracted>{});
}

// The white point and matrix are in single precision here but in double on the way to Lab, so a
// round trip does not restore doubles to their full precision.
Status kroiLabToRGB_64f_P3R(const double* const src[3], const int srcStep[3], double* const dst[3],
                            const int dstStep[3], ImageSize roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), roiSize, LabToRgb<double, Subtracted>{});
}

Status kroiLabToRGB_64f_P3R_L(const double* const src[3], const int64_t srcStep[3], double* const dst[3],
                              const int64_t dstStep[3], ImageSizeL roiSize) {
  return ConvertPlanes(P3(src, srcStep), P3(dst, dstStep), roiSize, LabToRgb<double, Subtracted>{});
}
