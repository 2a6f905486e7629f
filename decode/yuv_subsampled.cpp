// Analog YUV 4:2:0 and 4:2:2 to RGB and BGR.
#include "decode/arithmetic.h"
#include "decode/driver.h"
#include "decode/weights.h"
#include "kroqw/decode.h"

using namespace kroqw;
using namespace kroqw::decode;

namespace {

using Rounded = RoundedQ16<YuvInverse>;
using Truncated = TruncatedQ16<YuvInverse>;

// Tail does the columns that do not fill a block of 16, which is the whole row when it is narrower
// than that.
template <class Tail>
using HalfStepBlocks = Split<WholeBlocks<16>, HalfStep<YuvVectorWeightsB>, Tail>;

// With blocks of four, at most three columns reach Tail: at width 10, eight take Q13 and two take
// Tail.
template <class Tail>
using Q13Blocks = Split<WholeBlocks<4>, Q13<YuvVectorWeightsB, GreenBySubtraction>, Tail>;

// The last pixel of an odd row has coarser weights.
using Planes422 = HalfStepBlocks<Split<WholeBlocks<2>, Truncated, TruncatedQ16<YuvInverseVariantQ13>>>;

}  // namespace

Status kroiYUV420ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                ImageSize roiSize) {
  return Decode<HalfStepBlocks<Truncated>>(Planar420(src, srcStep), C3<Rgb>(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiYUV420ToRGB_8u_P3C3(const uint8_t* const src[3], uint8_t* dst, ImageSize roiSize) {
  // The destination has no padding, so its step comes from the width. The width is widened before
  // the multiplication because three times a large one, such as 800000000, does not fit an int.
  return Decode<HalfStepBlocks<Truncated>>(Contiguous420(src, roiSize.width),
                                           C3<Rgb>(dst, 3 * ptrdiff_t{roiSize.width}), roiSize, {PlanesLast});
}

Status kroiYUV420ToRGB_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3], int dstStep,
                              ImageSize roiSize) {
  // Truncated does the whole row, without the blocks of the packed version, so the two outputs
  // need not match to the last bit.
  return Decode<Truncated>(Planar420(src, srcStep), P3(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiYUV420ToRGB_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], ImageSize roiSize) {
  return Decode<Truncated>(Contiguous420(src, roiSize.width), P3(dst, roiSize.width), roiSize, {PlanesLast});
}

Status kroiYUV420ToRGB_8u_P3AC4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                 ImageSize roiSize) {
  // The fourth channel is given a constant 0, as the caller has no alpha to pass.
  return Decode<Q13Blocks<Rounded>>(Planar420(src, srcStep), C4<Rgb>(dst, dstStep, 0), roiSize, {PlanesLast});
}

Status kroiYUV420ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                ImageSize roiSize) {
  // One arithmetic serves every column, with no tail, and it uses weights A where the blocks of
  // the RGB functions use B. Swapping the channels of an RGB result may therefore give other
  // values.
  return Decode<HalfStep<YuvVectorWeightsA>>(Planar420(src, srcStep), C3<Bgr>(dst, dstStep), roiSize,
                                             {PlanesLast, {2, 2}});
}

Status kroiYUV422ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                ImageSize roiSize) {
  return Decode<HalfStepBlocks<Truncated>>(Planar422<OddColumn::Complete>(src, srcStep), C3<Rgb>(dst, dstStep), roiSize,
                                           {PlanesLast});
}

Status kroiYUV422ToRGB_8u_P3C3(const uint8_t* const src[3], uint8_t* dst, ImageSize roiSize) {
  return Decode<HalfStepBlocks<Truncated>>(Contiguous422(src, roiSize.width),
                                           C3<Rgb>(dst, 3 * ptrdiff_t{roiSize.width}), roiSize, {PlanesLast});
}

Status kroiYUV422ToRGB_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3], int dstStep,
                              ImageSize roiSize) {
  // At width 35, HalfStep does 32 columns, Truncated the next two and the coarser variant the
  // last.
  return Decode<Planes422>(Planar422<OddColumn::Complete>(src, srcStep), P3(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiYUV422ToRGB_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], ImageSize roiSize) {
  return Decode<Planes422>(Contiguous422(src, roiSize.width), P3(dst, roiSize.width), roiSize, {PlanesLast});
}

Status kroiYUV422ToRGB_8u_P3AC4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                 ImageSize roiSize) {
  // The tail truncates here but rounds in the 4:2:0 function of the same layout.
  return Decode<Q13Blocks<Truncated>>(Planar422<OddColumn::Complete>(src, srcStep), C4<Rgb>(dst, dstStep, 0), roiSize,
                                      {PlanesLast});
}

Status kroiYUV422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  const auto from = Packed422<YCbYCr>(src, srcStep);
  const auto to = C3<Rgb>(dst, dstStep);
  // A row of one pixel is truncated, while in wider rows the columns outside whole blocks are
  // rounded, as is the last one at width 17.
  return roiSize.width == 1 ? Decode<Truncated>(from, to, roiSize) : Decode<HalfStepBlocks<Rounded>>(from, to, roiSize);
}
