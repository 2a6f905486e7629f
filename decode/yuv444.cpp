// Analog YUV 4:4:4 to RGB.
#include "decode/arithmetic.h"
#include "decode/driver.h"
#include "decode/weights.h"
#include "kroqw/decode.h"

using namespace kroqw;
using namespace kroqw::decode;

namespace {

using Rounded = RoundedQ16<YuvInverse>;
using Truncated = TruncatedQ16<YuvInverseVariantTruncating>;

}  // namespace

// Whole blocks of eight columns take the vector weights and what is left of the row takes Rounded:
// at width 21, columns 0 to 15 and then 16 to 20.
Status kroiYUVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  using Arithmetic = Split<WholeBlocks<8>, WholeStep<YuvVectorWeightsA>, Rounded>;
  return Decode<Arithmetic>(C3(src, srcStep), C3<Rgb>(dst, dstStep), roiSize);
}

Status kroiYUVToRGB_8u_C3C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                             uint8_t alphaValue) {
  return Decode<Rounded>(C3(src, srcStep), C4<Rgb>(dst, dstStep, alphaValue), roiSize);
}

Status kroiYUVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Decode<Rounded>(AC4(src, srcStep), AC4<Rgb>(dst, dstStep), roiSize);
}

// One srcStep serves all three source planes, and one dstStep all three destination planes.
Status kroiYUVToRGB_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                           ImageSize roiSize) {
  // Truncated has weights of its own in this file, not the YuvInverse behind Rounded, so swapping
  // the two changes more than the rounding.
  return Decode<Truncated>(P3(src, srcStep), P3(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiYUVToRGB_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  using Arithmetic = Split<WholeBlocks<16>, HalfStep<YuvVectorWeightsB>, Truncated>;
  return Decode<Arithmetic>(P3(src, srcStep), C3<Rgb>(dst, dstStep), roiSize, {PlanesLast});
}
