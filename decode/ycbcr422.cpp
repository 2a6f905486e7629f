// BT.601 YCbCr and YCrCb 4:2:2 to RGB and BGR.
#include "decode/arithmetic.h"
#include "decode/driver.h"
#include "decode/weights.h"
#include "kroqw/decode.h"

using namespace kroqw;
using namespace kroqw::decode;

namespace {

using Bt601 = RoundedQ16<Bt601Inverse>;

// Whole blocks of four columns take the 13-bit weights and the rest DecimalOffsetQ16: at width 10,
// columns 0 to 7 and then 8 and 9. kRounding reaches only the blocks, so the last columns do not
// change with it.
template <int16_t kRounding>
using Blocks = Split<WholeBlocks<4>, Q13<Bt601VectorWeightsB, GreenByAddition, kRounding>, DecimalOffsetQ16>;

// YCbCr to BGR and from planes needs a whole pair; the other forms take a width of 1. The difference is on purpose.
constexpr Checks kWholePair = {.minimum = {2, 1}};

}  // namespace

Status kroiYCbCr422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  // The default checks are kept, so a width of 1 is not refused for lacking a pair.
  return Decode<Bt601>(Packed422<YCbYCr>(src, srcStep), C3<Rgb>(dst, dstStep), roiSize);
}

Status kroiYCbCr422ToRGB_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                  uint8_t alphaValue) {
  return Decode<Bt601>(Packed422<YCbYCr>(src, srcStep), C4<Rgb>(dst, dstStep, alphaValue), roiSize);
}

Status kroiYCbCr422ToRGB_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep,
                                  ImageSize roiSize) {
  // Writes three planes that share one dstStep. The blocks use 13-bit weights with a rounding of
  // 0, so these bytes may differ from those of the packed forms, which use Bt601.
  return Decode<Blocks<0>>(Packed422<YCbYCr>(src, srcStep), P3(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiYCbCr422ToBGR_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  // A width of 1 returns an error before any pixel is written, although the RGB form of the same
  // source accepts it.
  return Decode<Bt601>(Packed422<YCbYCr>(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, kWholePair);
}

Status kroiYCbCr422ToBGR_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                  uint8_t alphaValue) {
  return Decode<Bt601>(Packed422<YCbYCr>(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize, kWholePair);
}

// Its siblings into pixels take Bt601, and this one vector blocks that round by 4: its bytes differ, on purpose.
Status kroiYCrCb422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  // Only the columns in whole blocks of four round by 4. At width 6, columns 4 and 5 already take
  // DecimalOffsetQ16.
  return Decode<Blocks<4>>(Packed422<YCrYCb>(src, srcStep), C3<Rgb>(dst, dstStep), roiSize);
}

Status kroiYCrCb422ToRGB_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                  uint8_t alphaValue) {
  // Bt601 over the whole row, so its colours need not match the three-channel form just above.
  return Decode<Bt601>(Packed422<YCrYCb>(src, srcStep), C4<Rgb>(dst, dstStep, alphaValue), roiSize);
}

Status kroiYCrCb422ToRGB_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep,
                                  ImageSize roiSize) {
  // Same arithmetic as the planar form for YCbCr; only the order of chroma in the source differs,
  // so both give equal planes for equal samples.
  return Decode<Blocks<0>>(Packed422<YCrYCb>(src, srcStep), P3(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiYCrCb422ToBGR_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  // No kWholePair here, unlike the YCbCr forms to BGR; adding it would make width 1 an error for
  // existing callers.
  return Decode<Bt601>(Packed422<YCrYCb>(src, srcStep), C3<Bgr>(dst, dstStep), roiSize);
}

Status kroiYCrCb422ToBGR_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                  uint8_t alphaValue) {
  return Decode<Bt601>(Packed422<YCrYCb>(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize);
}

Status kroiYCbCr422ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                  ImageSize roiSize) {
  // DecimalOffsetQ16 serves every decoded column, with no 13-bit blocks. Each source plane has its
  // own step. A width of 1 holds no whole pair (1 / 2 = 0), which kWholePair turns into an error.
  return Decode<DecimalOffsetQ16>(Planar422<OddColumn::Skipped>(src, srcStep), C3<Rgb>(dst, dstStep), roiSize,
                                  kWholePair);
}

Status kroiYCbCr422ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                  ImageSize roiSize) {
  // Matches the RGB form in arithmetic and checks, so the two outputs differ only in channel
  // order. Keep them in step when changing either.
  return Decode<DecimalOffsetQ16>(Planar422<OddColumn::Skipped>(src, srcStep), C3<Bgr>(dst, dstStep), roiSize,
                                  kWholePair);
}
