// RGB and BGR to BT.601 YCbCr and YCrCb 4:2:0.
#include "encode/bt601.h"
#include "encode/driver.h"
#include "kroqw/encode.h"

using namespace kroqw;
using namespace kroqw::encode;

namespace {

// One chroma sample is made from two columns and two rows, so a region of width 1 or height 1
// holds no complete group.
constexpr Checks kWholeBlock = {.minimum = {2, 2}};

}  // namespace

// The only export here with a Split. Its blocks use 12-bit weights and add 128.5 to the chroma,
// while the tail is Bt601PlusEighth, so a colour may encode differently on either side of the last
// multiple of 8 columns.
Status kroiRGBToYCbCr420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                  ImageSize roiSize) {
  using Arithmetic = Split<WholeBlocks<8>, HighProducts<kBt601Q12Planar420>, Bt601PlusEighth>;
  // These checks name PlanesLast and do not ask for the 2 by 2 minimum that the other three-plane
  // exports pass.
  return Encode<Arithmetic>(C3<Rgb>(src, srcStep), Planar420<CbFirst>(dst, dstStep), roiSize, {PlanesLast});
}

// One arithmetic serves the entire row, so a pixel's result does not hinge on its column.
// EncodeGroup adds R, G and B over the four pixels, and ChromaOf<4> does the scaling.
Status kroiBGRToYCbCr420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                  ImageSize roiSize) {
  return Encode<Bt601PlusEighth>(C3<Bgr>(src, srcStep), Planar420<CbFirst>(dst, dstStep), roiSize, kWholeBlock);
}

Status kroiBGRToYCbCr420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                   ImageSize roiSize) {
  return Encode<Bt601PlusEighth>(AC4<Bgr>(src, srcStep), Planar420<CbFirst>(dst, dstStep), roiSize, kWholeBlock);
}

// Differs from the YCbCr export only in the plane order given to the destination; arithmetic and
// checks are the same.
Status kroiBGRToYCrCb420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                  ImageSize roiSize) {
  return Encode<Bt601PlusEighth>(C3<Bgr>(src, srcStep), Planar420<CrFirst>(dst, dstStep), roiSize, kWholeBlock);
}

Status kroiBGRToYCrCb420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                   ImageSize roiSize) {
  return Encode<Bt601PlusEighth>(AC4<Bgr>(src, srcStep), Planar420<CrFirst>(dst, dstStep), roiSize, kWholeBlock);
}

Status kroiRGBToYCrCb420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                   ImageSize roiSize) {
  return Encode<Bt601PlusEighth>(AC4<Rgb>(src, srcStep), Planar420<CrFirst>(dst, dstStep), roiSize, kWholeBlock);
}

// The order appears twice, for the source and for the arithmetic, and the two should agree. In
// Bt601Float it changes only the order of the float additions, not which weight meets which
// channel, so a mismatch would show up merely as rare rounding differences. White gives 255 *
// 0.859 + 16.5 = 235.5, cut to 235; four blue pixels give a Cb of 1020 * 0.10975 + 128.5 = 240.4,
// cut to 240.
Status kroiRGBToYCbCr420_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                  int dstCbCrStep, ImageSize roiSize) {
  return Encode<Bt601Float<Rgb>>(C3<Rgb>(src, srcStep), SemiPlanar420(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize);
}

// The fourth byte takes no part: the source is read as AC4, and the arithmetic uses three
// channels.
Status kroiRGBToYCbCr420_8u_C4P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                  int dstCbCrStep, ImageSize roiSize) {
  return Encode<Bt601Float<Rgb>>(AC4<Rgb>(src, srcStep), SemiPlanar420(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize);
}

// Like the other two-plane exports here, this passes default checks rather than kWholeBlock.
Status kroiBGRToYCbCr420_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                  int dstCbCrStep, ImageSize roiSize) {
  return Encode<Bt601Float<Bgr>>(C3<Bgr>(src, srcStep), SemiPlanar420(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize);
}

Status kroiBGRToYCbCr420_8u_AC4P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                   int dstCbCrStep, ImageSize roiSize) {
  return Encode<Bt601Float<Bgr>>(AC4<Bgr>(src, srcStep), SemiPlanar420(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize);
}
