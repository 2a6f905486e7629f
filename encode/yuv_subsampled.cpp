// RGB and BGR to analog YUV 4:2:0 and 4:2:2.
#include "encode/analog.h"
#include "encode/driver.h"
#include "kroqw/encode.h"

using namespace kroqw;
using namespace kroqw::encode;

namespace {

using RGBToYUV420RowPair = YuvQ16<0, Q16(2) - 1>;
using RGBToYUV420RowPair_C3 = Split<WholeBlocks<16>, YuvHalves<0>, RGBToYUV420RowPair>;

using Exact422 = YuvQ16<0, Q16(1) - 1>;
using RGBToYUV422Row_C3P3 = Split<WholeBlocks<16>, YuvHalves<0>, Exact422>;
using RGBToYUV422Row_P3 = Split<WholeBlocks<16>, YuvTenBits, Exact422>;
using LoneFromC3 = YuvLoneQ15<Q15(0.5) - 1, Q15(1) - 1>;
using LoneFromP3 = YuvLoneQ15<0, 0>;

}  // namespace

// PlanesLast tests src and dst themselves, then the size, then the pointers inside dst. A zero
// width with a null dst[1] gives StatusBadSize, but with a null src it gives StatusNullPointer.
Status kroiRGBToYUV420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                ImageSize roiSize) {
  return Encode<RGBToYUV420RowPair_C3>(C3(src, srcStep), Planar420(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiRGBToYUV420_8u_C3P3(const uint8_t* src, uint8_t* const dst[3], ImageSize roiSize) {
  // The width is widened before it is multiplied, since 3 * width leaves the range of int from
  // 715,827,883 on.
  return Encode<RGBToYUV420RowPair_C3>(C3(src, 3 * ptrdiff_t{roiSize.width}), Contiguous420(dst, roiSize.width),
                                       roiSize, {PlanesLast});
}

Status kroiRGBToYUV420_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], const int dstStep[3],
                              ImageSize roiSize) {
  // Planar sources use the plain arithmetic, without the Split that packed RGB goes through, so
  // the two layouts need not agree to the last bit.
  return Encode<RGBToYUV420RowPair>(P3(src, srcStep), Planar420(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiRGBToYUV420_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], ImageSize roiSize) {
  return Encode<RGBToYUV420RowPair>(P3(src, roiSize.width), Contiguous420(dst, roiSize.width), roiSize, {PlanesLast});
}

Status kroiBGRToYUV420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                 ImageSize roiSize) {
  // The channel order belongs to the source view, so BGR shares the arithmetic of planar RGB.
  return Encode<RGBToYUV420RowPair>(AC4<Bgr>(src, srcStep), Planar420(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiRGBToYUV422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                ImageSize roiSize) {
  // In a row of 5 pixels, column 4 has no partner. LoneFromC3 converts it, and Complete keeps its
  // chroma at index 4 >> 1 = 2, so each chroma row needs room for 3 samples.
  return Encode<RGBToYUV422Row_C3P3, LoneFromC3>(C3(src, srcStep), Planar422<OddColumn::Complete>(dst, dstStep),
                                                 roiSize, {PlanesLast});
}

Status kroiRGBToYUV422_8u_C3P3(const uint8_t* src, uint8_t* const dst[3], ImageSize roiSize) {
  return Encode<RGBToYUV422Row_C3P3, LoneFromC3>(C3(src, 3 * ptrdiff_t{roiSize.width}),
                                                 Contiguous422(dst, roiSize.width), roiSize, {PlanesLast});
}

Status kroiRGBToYUV422_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], const int dstStep[3],
                              ImageSize roiSize) {
  // The constants for the lone column are 0 and 0 here, against 16383 and 32767 for packed
  // sources.
  return Encode<RGBToYUV422Row_P3, LoneFromP3>(P3(src, srcStep), Planar422<OddColumn::Complete>(dst, dstStep), roiSize,
                                               {PlanesLast});
}

Status kroiRGBToYUV422_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], ImageSize roiSize) {
  return Encode<RGBToYUV422Row_P3, LoneFromP3>(P3(src, roiSize.width), Contiguous422(dst, roiSize.width), roiSize,
                                               {PlanesLast});
}

Status kroiRGBToYUV422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  using Arithmetic = Split<WholeBlocks<16>, YuvHalves<1>, YuvQ16<Q16(0.5), Q16(0.5)>>;
  // Each pixel takes two bytes, luma first, with U in even columns and V in odd ones: 4 pixels
  // fill 8 bytes as Y U Y V Y U Y V.
  return Encode<Arithmetic>(C3(src, srcStep), Packed422<YCbYCr>(dst, dstStep), roiSize);
}
