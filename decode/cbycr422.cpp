// Packed 4:2:2 in the order Cb Y Cr Y to RGB and BGR.
#include "decode/arithmetic.h"
#include "decode/driver.h"
#include "decode/weights.h"
#include "kroqw/decode.h"

using namespace kroqw;
using namespace kroqw::decode;

namespace {

using VariantB = RoundedQ16<Bt601InverseVariantB>;
using Bt601Blocks = Split<WholeBlocks<8>, Q13<Bt601VectorWeightsA, GreenByAddition>, VariantB>;
using Bt709HdtvBlocks =
    Split<WholeBlocks<8>, Q13<Bt709HdtvVectorWeights, GreenByAddition>, RoundedQ16<Bt709HdtvInverse>>;

}  // namespace

// One 16-bit arithmetic serves the whole row, so equal samples give equal bytes in any column.
Status kroiCbYCr422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Decode<VariantB>(Packed422<CbYCrY>(src, srcStep), C3<Rgb>(dst, dstStep), roiSize);
}

Status kroiCbYCr422ToBGR_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                  uint8_t alphaValue) {
  // The columns up to WholeBlocks<8>(width) take the 13-bit weights and the rest VariantB: at
  // width 21, columns 0 to 15 and then 16 to 20. Equal samples may give different bytes on either
  // side of column 16.
  return Decode<Bt601Blocks>(Packed422<CbYCrY>(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize);
}

Status kroiCbYCr422ToBGR_709HDTV_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize) {
  // Luma has weight 1 (8192 / 8192) and black is 0, so a grey pixel keeps its luma: 235 stays 235.
  return Decode<Bt709HdtvBlocks>(Packed422<CbYCrY>(src, srcStep), C3<Bgr>(dst, dstStep), roiSize);
}

Status kroiCbYCr422ToBGR_709HDTV_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                          uint8_t alphaValue) {
  return Decode<Bt709HdtvBlocks>(Packed422<CbYCrY>(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize);
}
