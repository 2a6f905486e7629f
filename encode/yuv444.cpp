// RGB to analog YUV 4:4:4.
#include "encode/analog.h"
#include "encode/driver.h"
#include "kroqw/encode.h"

using namespace kroqw;
using namespace kroqw::encode;

namespace {

using Blocks = HighProducts<kYuv444>;
using Truncated = YuvQ16<0, Q16(0.5) - 1>;

}  // namespace

// Blocks end at a multiple of 16 here and of 8 in the next export. At width 24 this one leaves 8
// columns to Truncated, and the next leaves none.
Status kroiRGBToYUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Encode<Split<WholeBlocks<16>, Blocks, Truncated>>(C3(src, srcStep), C3(dst, dstStep), roiSize);
}

Status kroiRGBToYUV_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep, ImageSize roiSize) {
  return Encode<Split<WholeBlocks<8>, Blocks, Truncated>>(C3(src, srcStep), P3(dst, dstStep), roiSize, {PlanesLast});
}

// The tail is YuvDirect instead of Truncated, though the blocks are shared with the two exports
// above.
Status kroiRGBToYUV_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                           ImageSize roiSize) {
  return Encode<Split<WholeBlocks<16>, Blocks, YuvDirect>>(P3(src, srcStep), P3(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiRGBToYUV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Encode<YuvQ16<Q16(0.5), Q16(0.5)>>(AC4(src, srcStep), AC4(dst, dstStep), roiSize);
}

Status kroiRGBToYUV_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4], int dstStep, ImageSize roiSize) {
  // Generic over the lane type, so one body can serve both single pixels and vectors.
  const auto passingAlpha = []<class L>(const Pixel<L, 4>& rgba) {
    // PixelEncoder takes three channels, so alpha is set aside here and rejoined untouched as the
    // fourth.
    const auto [y, u, v] = PixelEncoder<YuvQ16<Q16(0.5), Q16(0.5) - 1>>{}(Pixel<L>{rgba[0], rgba[1], rgba[2]});
    return Pixel<L, 4>{y, u, v, rgba[3]};
  };
  // Walk is called directly because Encode would build a kernel that yields only three channels.
  // The checks must then be handed over here.
  return Walk<BytesInWords>(C4(src, srcStep), P4(dst, dstStep), roiSize, passingAlpha, {PlanesLast});
}
