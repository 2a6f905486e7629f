// Tone mapping: floats to bytes, with a scale that comes from the image itself.
#include <cfloat>

#include "frame/checks.h"
#include "frame/columns.h"
#include "frame/image.h"
#include "frame/overlap.h"
#include "frame/simd/arithmetic.h"
#include "kroqw/transforms.h"
#include "transforms/fill_plane.h"
#include "transforms/plane_levels.h"

using namespace kroqw;
using namespace kroqw::transforms;

namespace {

// `scaled` takes float and F32x4.
KROQW_FLATTEN void ScaleToBytes(Plane<const float> src, Plane<uint8_t> dst, ImageSize size, auto scaled) {
  // NaN passes the minimum and truncates to the least integer, so it saturates to 0 like all negative values.
  const auto level = [scaled]<class F>(F sample) { return Truncate(Min(Splat<F>(255), scaled(sample))); };
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    const float* from = src.Row(y);
    uint8_t* to = dst.Row(y);
    // Bytes that land on samples yet to be read must do so one at a time.
    const bool inOrder = kScalarSteps || StartsInside(to, from, ptrdiff_t{4} * size.width);
    const ptrdiff_t vectorEnd = inOrder ? 0 : WholeBlocks<16>(size.width);
    ptrdiff_t x = 0;
    for (; x < vectorEnd; x += 16) {
      Store(to + x, BytesOfQuads([&](int quad) { return level(Load<F32x4>(from + x + 4 * quad)); }));
    }
    for (; x < size.width; ++x) to[x] = Saturate<uint8_t>(level(Load<float>(from + x)));
  }
}

// For an image whose white level is too small to divide by, or NaN.
Status MapWithoutScale(double white, Plane<uint8_t> dst, ImageSize size) {
  if (white < 0) return StatusNegativeLevelWarning;
  FillPlane8u(0, dst, size);
  return StatusOk;
}

Status ToneMapLinear(Plane<const float> src, Plane<uint8_t> dst, ImageSize size) {
  if (const Status error = CheckArguments({}, size, src, dst)) return error;
  const float white = MaxPlane32f(src, size);
  if (!(white > FLT_MIN)) return MapWithoutScale(white, dst, size);
  ScaleToBytes(src, dst, size, [inverse = 1 / white](auto sample) { return (sample * 255.0f) * inverse; });
  return StatusOk;
}

Status ToneMapMean(Plane<const float> src, Plane<uint8_t> dst, ImageSize size) {
  if (const Status error = CheckArguments({}, size, src, dst)) return error;
  const double mean = MeanPlane32f(src, size), white = mean + mean;
  if (!(white > FLT_MIN)) return MapWithoutScale(white, dst, size);
  ScaleToBytes(src, dst, size, [scale = static_cast<float>(127.5 / mean)](auto sample) { return sample * scale; });
  return StatusOk;
}

}  // namespace

Status kroiToneMapLinear_32f8u_C1R(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ToneMapLinear({src, srcStep}, {dst, dstStep}, roiSize);
}

Status kroiToneMapMean_32f8u_C1R(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ToneMapMean({src, srcStep}, {dst, dstStep}, roiSize);
}
