// YCbCr 4:4:4 to RGB and BGR.
#include "decode/arithmetic.h"
#include "decode/driver.h"
#include "decode/weights.h"
#include "kroqw/decode.h"

using namespace kroqw;
using namespace kroqw::decode;

namespace {

using VariantB = RoundedQ16<Bt601InverseVariantB>;

}  // namespace

Status kroiYCbCrToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  // Each pixel has its own chroma, so Decode goes pixel by pixel through WalkRows, and an odd
  // width needs no special care.
  return Decode<VariantB>(C3(src, srcStep), C3<Rgb>(dst, dstStep), roiSize);
}

Status kroiYCbCrToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  // Drops the fraction where the other 16-bit forms here round: a channel that comes to 4.66 is
  // stored as 4, not 5.
  return Decode<TruncatedQ16<Bt601Inverse>>(AC4(src, srcStep), AC4<Rgb>(dst, dstStep), roiSize);
}

Status kroiYCbCrToRGB_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                             ImageSize roiSize) {
  // Uses the set's own row, not VariantB. The weights differ by 2 / 65536 or less, which moves a
  // channel by about 0.01 at most, so the bytes part only when a sum lies close to a half.
  return Decode<RoundedQ16<Bt601Inverse>>(P3(src, srcStep), P3(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiYCbCrToRGB_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Decode<VariantB>(P3(src, srcStep), C3<Rgb>(dst, dstStep), roiSize);
}

Status kroiYCbCrToRGB_8u_P3C4R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                               uint8_t alphaValue) {
  using Arithmetic = Split<WholeBlocks<8>, Q13<Bt601VectorWeightsA, GreenBySubtraction>, VariantB>;
  // At width 12, columns 0 to 7 take the 13-bit weights and 8 to 11 take VariantB, so a colour's
  // bytes may depend on its column.
  return Decode<Arithmetic>(P3(src, srcStep), C4<Rgb>(dst, dstStep, alphaValue), roiSize, {PlanesLast});
}

Status kroiYCbCrToBGR_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Decode<VariantB>(P3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize);
}

Status kroiYCbCrToBGR_8u_P3C4R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                               uint8_t alphaValue) {
  // VariantB throughout, without the 13-bit blocks of the RGB form with alpha, so the two are not
  // plain channel swaps.
  return Decode<VariantB>(P3(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize);
}

Status kroiYCbCrToBGR_709CSC_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize) {
  // The 13-bit weights serve the whole row here, with no 16-bit arithmetic for the last columns.
  return Decode<Q13<Bt709CscVectorWeights, GreenByAddition>>(P3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize);
}

Status kroiYCbCrToBGR_709CSC_8u_P3C4R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize, uint8_t alphaValue) {
  using Arithmetic = Q13<Bt709CscVectorWeights, GreenBySubtraction>;
  // Differs from the three-channel form only in how green is formed; red and blue come from the
  // same weights.
  return Decode<Arithmetic>(P3(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize);
}
