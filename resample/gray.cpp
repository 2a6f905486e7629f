// The luma of packed 4:2:2 as a grey image.
#include "frame/checks.h"
#include "frame/image.h"
#include "frame/simd/runs.h"
#include "kroqw/resample.h"

using namespace kroqw;

namespace {

// A source row may end with its last luma byte, so the last pixel is never loaded together with the byte after it.
void ExtractLuma(const uint8_t* src, uint8_t* dst, ptrdiff_t width) {
  if (width <= kVectorBytes) {
    for (ptrdiff_t x = 0; x < width; ++x) dst[x] = src[2 * x];
    return;
  }
  const SampleRow<const uint8_t, uint16_t> from = {src};
  const SampleRow<uint8_t> to = {dst};
  ForEachBlock<kCacheLine, kVectorBytes>(0, (width - 1) & -kVectorBytes,
                                         [&](auto at) { to.Store(at, EveryOther<0>(Recast<uint8_t>(from.Load(at)))); });
  const ptrdiff_t last = width - kVectorBytes;
  Store(dst + last, LoadInterleaved<uint8_t, 2>(src + 2 * last - 1)[1]);
}

}  // namespace

KROQW_FLATTEN Status kroiYCbCr422ToGray_8u_C2C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                                 ImageSize roiSize) {
  const Plane from = {src, srcStep};
  const Plane to = {dst, dstStep};
  if (const Status error = CheckArguments({}, roiSize, from, to)) return error;
  for (ptrdiff_t y = 0; y < roiSize.height; ++y) ExtractLuma(from.Row(y), to.Row(y), roiSize.width);
  return StatusOk;
}
