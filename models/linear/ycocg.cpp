// RGB and BGR to and from YCoCg.
#include "models/linear/ycocg.h"

#include "kroqw/models.h"
#include "models/linear/streaming.h"

using namespace kroqw;
using namespace kroqw::models;
using namespace kroqw::models::linear;
using namespace kroqw::models::linear::ycocg;

namespace {

// A region without pixels is a success.
constexpr Checks kNoSizeTest = {.minimum = {kAnySize, kAnySize}};

}  // namespace

// Red (255, 0, 0) gives Y 64, Co 128 and Cg -64. With 128 added these are stored as 64, 255 and
// 64, since 256 does not fit a byte.
Status kroiRGBToYCoCg_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep, ImageSize roiSize) {
  // AsStored hands over bytes unwidened: the scalar form of PlainOffset widens them itself, and
  // the vector form works by averages that stay within a byte. Both must give the same values.
  return Walk<AsStored>(C3<Rgb>(src, srcStep), P3(dst, dstStep), roiSize, PlainOffset{});
}

// The stored 64, 255, 64 of red comes back as (255, 0, 1), because Co lost one when it saturated.
Status kroiYCoCgToRGB_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  // The differences of the inverse leave the range of a byte, so this direction needs the wider
  // lanes and the saturation of BytesInWords.
  return Walk<BytesInWords>(P3(src, srcStep), C3<Rgb>(dst, dstStep), roiSize, PlainOffsetInverse{}, kNoSizeTest);
}

// Bytes give Y from 0 to 255 and Co and Cg from -127 to 128, so the signed planes need no offset.
// The Bgr tag leaves the order to the row, and the kernel still sees R, G, B.
Status kroiBGRToYCoCg_8u16s_C3P3R(const uint8_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                  ImageSize roiSize) {
  return Walk<Resizing>(C3<Bgr>(src, srcStep), P3(dst, dstStep), roiSize, Plain{});
}

// The kernel takes three channels, so the fourth of the source has no part in the result.
Status kroiBGRToYCoCg_8u16s_C4P3R(const uint8_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                  ImageSize roiSize) {
  return Walk<Resizing>(AC4<Bgr>(src, srcStep), P3(dst, dstStep), roiSize, Plain{});
}

// Rounding makes this pair of transforms inexact, and PlainInverse does not limit its results: (1,
// 0, 0) becomes Y 0, Co 1, Cg 0 and returns with B = -1.
Status kroiYCoCgToBGR_16s8u_P3C3R(const int16_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                  ImageSize roiSize) {
  return Walk<Resizing>(P3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, PlainInverse{}, kNoSizeTest);
}

Status kroiYCoCgToBGR_16s8u_P3C4R(const int16_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                  ImageSize roiSize, uint8_t alphaValue) {
  // The kernel never sees alphaValue, which goes with the destination alone.
  return Walk<Resizing>(P3(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize, PlainInverse{}, kNoSizeTest);
}

// Red gives Y 63, Co 255 and Cg -127. Co and Cg run from -255 to 255, twice the span of the plain
// ones.
Status kroiBGRToYCoCg_Rev_8u16s_C3P3R(const uint8_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                      ImageSize roiSize) {
  return Walk<Resizing>(C3<Bgr>(src, srcStep), P3(dst, dstStep), roiSize, Reversible{});
}

Status kroiBGRToYCoCg_Rev_8u16s_C4P3R(const uint8_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                      ImageSize roiSize) {
  return Walk<Resizing>(AC4<Bgr>(src, srcStep), P3(dst, dstStep), roiSize, Reversible{});
}

// Exact only for unaltered planes from the Rev transform. The plain planes of red, 64, 128 and
// -64, would come out as (160, 32, 32).
Status kroiYCoCgToBGR_Rev_16s8u_P3C3R(const int16_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return Walk<Resizing>(P3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, ReversibleInverse{}, kNoSizeTest);
}

Status kroiYCoCgToBGR_Rev_16s8u_P3C4R(const int16_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize, uint8_t alphaValue) {
  return Walk<Resizing>(P3(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize, ReversibleInverse{}, kNoSizeTest);
}

Status kroiSBGRToYCoCg_16s_C3P3R(const int16_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                 ImageSize roiSize) {
  // Plain itself will not do in 16-bit lanes, where the sum 2g + r + b + 2 wraps: four times 20000
  // is already 80000. With R 32767 and B -32768 in a row of six pixels, Co is 32767 in the first
  // four columns and -32768 in the last two.
  return Walk<AsStored>(C3<Bgr>(src, srcStep), P3(dst, dstStep), roiSize, PlainInWords{});
}

Status kroiSBGRToYCoCg_16s_C4P3R(const int16_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                 ImageSize roiSize) {
  return Walk<AsStored>(AC4<Bgr>(src, srcStep), P3(dst, dstStep), roiSize, PlainInWords{});
}

// Sums wrap at 16 bits and do not saturate: Y 32767 with Cg 1 gives G -32768.
Status kroiYCoCgToSBGR_16s_P3C3R(const int16_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                 ImageSize roiSize) {
  return Walk<AsStored>(P3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, PlainInverse{}, kNoSizeTest);
}

Status kroiYCoCgToSBGR_16s_P3C4R(const int16_t* const src[3], int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                 int16_t alphaValue) {
  // This entry keeps the default checks, while its three-channel twin passes kNoSizeTest.
  return Walk<AsStored>(P3(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize, PlainInverse{});
}

// Wrapping loses nothing here. (32767, 0, -32768) gives Y 16383, Co -1 and Cg -32767, and the
// inverse wraps back to the same pixel. Saturating any step would break that.
Status kroiSBGRToYCoCg_Rev_16s_C3P3R(const int16_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                     ImageSize roiSize) {
  return Walk<AsStored>(C3<Bgr>(src, srcStep), P3(dst, dstStep), roiSize, Reversible{}, kNoSizeTest);
}

Status kroiSBGRToYCoCg_Rev_16s_C4P3R(const int16_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                     ImageSize roiSize) {
  return Walk<AsStored>(AC4<Bgr>(src, srcStep), P3(dst, dstStep), roiSize, Reversible{}, kNoSizeTest);
}

Status kroiYCoCgToSBGR_Rev_16s_P3C3R(const int16_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return Walk<AsStored>(P3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, ReversibleInverse{}, kNoSizeTest);
}

Status kroiYCoCgToSBGR_Rev_16s_P3C4R(const int16_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize, int16_t alphaValue) {
  return Walk<AsStored>(P3(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize, ReversibleInverse{}, kNoSizeTest);
}

// The 32-bit planes have room for a chroma of 32768. Streaming is decided row by row, so a step
// that breaks the alignment sends only some rows through ordinary stores.
Status kroiSBGRToYCoCg_16s32s_C3P3R(const int16_t* src, int srcStep, int32_t* const dst[3], int dstStep,
                                    ImageSize roiSize) {
  return WalkStreaming<Resizing>(C3<Bgr>(src, srcStep), P3(dst, dstStep), roiSize, Plain{});
}

Status kroiSBGRToYCoCg_16s32s_C4P3R(const int16_t* src, int srcStep, int32_t* const dst[3], int dstStep,
                                    ImageSize roiSize) {
  return WalkStreaming<Resizing>(AC4<Bgr>(src, srcStep), P3(dst, dstStep), roiSize, Plain{}, kNoSizeTest);
}

// All three source planes must start aligned, as well as the destination row, before a row is
// streamed.
Status kroiYCoCgToSBGR_32s16s_P3C3R(const int32_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return WalkStreaming<Resizing>(P3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, PlainInverse{});
}

Status kroiYCoCgToSBGR_32s16s_P3C4R(const int32_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                    ImageSize roiSize, int16_t alphaValue) {
  return WalkStreaming<Resizing>(P3(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize, PlainInverse{});
}

// A difference of 16-bit samples can reach 65535, which the 32-bit planes can hold.
Status kroiSBGRToYCoCg_Rev_16s32s_C3P3R(const int16_t* src, int srcStep, int32_t* const dst[3], int dstStep,
                                        ImageSize roiSize) {
  return WalkStreaming<Resizing>(C3<Bgr>(src, srcStep), P3(dst, dstStep), roiSize, Reversible{});
}

Status kroiSBGRToYCoCg_Rev_16s32s_C4P3R(const int16_t* src, int srcStep, int32_t* const dst[3], int dstStep,
                                        ImageSize roiSize) {
  return WalkStreaming<Resizing>(AC4<Bgr>(src, srcStep), P3(dst, dstStep), roiSize, Reversible{}, kNoSizeTest);
}

Status kroiYCoCgToSBGR_Rev_32s16s_P3C3R(const int32_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                        ImageSize roiSize) {
  return WalkStreaming<Resizing>(P3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, ReversibleInverse{}, kNoSizeTest);
}

// Takes planes of the Rev transform only, as its lifting steps undo no other.
Status kroiYCoCgToSBGR_Rev_32s16s_P3C4R(const int32_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                        ImageSize roiSize, int16_t alphaValue) {
  return WalkStreaming<Resizing>(P3(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize, ReversibleInverse{},
                                 kNoSizeTest);
}
