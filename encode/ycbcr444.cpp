// RGB to BT.601 YCbCr 4:4:4.
#include "encode/bt601.h"
#include "encode/driver.h"
#include "kroqw/encode.h"

using namespace kroqw;
using namespace kroqw::encode;

namespace {

using ToPlanes = Split<WholeBlocks<8>, HighProducts<kBt601Planar444>, Bt601PlusHalf>;

}  // namespace

// Whole blocks of 8 use the sixteenths of Bt601Q15. White luma there is 3104 from red and green,
// 399 from blue and 264 of offset: 3767 >> 4 = 235.
Status kroiRGBToYCbCr_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Encode<Split<WholeBlocks<8>, Bt601Q15, Bt601PlusHalf>>(C3(src, srcStep), C3(dst, dstStep), roiSize);
}

// The exact arithmetic runs over the whole row, so results do not depend on the column, unlike in
// the three-byte export.
Status kroiRGBToYCbCr_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Encode<Bt601PlusHalf>(AC4(src, srcStep), AC4(dst, dstStep), roiSize);
}

// Blocks come from kBt601Planar444, not Bt601Q15, so packed and planar outputs of one picture may
// differ in places.
Status kroiRGBToYCbCr_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep, ImageSize roiSize) {
  return Encode<ToPlanes>(C3(src, srcStep), P3(dst, dstStep), roiSize);
}

Status kroiRGBToYCbCr_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep,
                                ImageSize roiSize) {
  return Encode<ToPlanes>(AC4(src, srcStep), P3(dst, dstStep), roiSize);
}

// Each side has a single step for its three planes.
Status kroiRGBToYCbCr_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                             ImageSize roiSize) {
  return Encode<Bt601PlusHalf>(P3(src, srcStep), P3(dst, dstStep), roiSize, {PlanesLast});
}
