// RGB to and from PhotoYCC.
#include "models/linear/photo_ycc.h"

#include "kroqw/models.h"

using namespace kroqw;
using namespace kroqw::models;
using namespace kroqw::models::linear;
using namespace kroqw::models::linear::photo_ycc;

// White becomes 181, 156, 137 in the blocks as in the tail: 255 * 0.7132668 is 181.9, which is cut
// and not rounded, and the chroma is the bare offset.
Status kroiRGBToYCC_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<BytesInWords>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToYCCRow_8u<8>{});
}

// Blocks are 4 pixels here, so the tail, which cuts its products later, can start at another
// column than in the three-channel form.
Status kroiRGBToYCC_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<BytesInWords>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToYCCRow_8u<4>{});
}

// Blocks round, while the tail adds 0.49999 or 0.5 and truncates, so the two can differ in the
// last unit.
Status kroiRGBToYCC_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToYCCRow_16u{});
}

Status kroiRGBToYCC_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToYCCRow_16u{});
}

// Only the tail differs from the unsigned form: it keeps the scales apart from the luma weights,
// as the blocks do.
Status kroiRGBToYCC_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToYCCRow_16s{});
}

Status kroiRGBToYCC_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToYCCRow_16s{});
}

// The results are not limited, so input outside 0..1 can give output outside it.
Status kroiRGBToYCC_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<AsStored>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToYCCRow_32f{});
}

Status kroiRGBToYCC_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<AsStored>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToYCCRow_32f{});
}

// White does not come back whole: 181, 156, 137 gives 181 * 1.3584 = 245.9, cut to 245 in each
// channel. A Y of 255 with the same chroma gives 346, and the kernels do not clamp, so the store
// has to saturate.
Status kroiYCCToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<BytesInWords>(C3(src, srcStep), C3(dst, dstStep), roiSize, YCCToRGBRow_8u<8>{});
}

Status kroiYCCToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<BytesInWords>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, YCCToRGBRow_8u<4>{});
}

// Y and chroma can describe colours that RGB cannot hold, so both the block and the tail clamp
// before InLevels joins the samples.
Status kroiYCCToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(C3(src, srcStep), C3(dst, dstStep), roiSize, YCCToRGBRow_16u{});
}

Status kroiYCCToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, YCCToRGBRow_16u{});
}

// One kernel serves all columns, without a Split, so a result does not depend on its column.
Status kroiYCCToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(C3(src, srcStep), C3(dst, dstStep), roiSize, YCCToRGBRow_16s{});
}

Status kroiYCCToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, YCCToRGBRow_16s{});
}

// Results are limited to 0..1, but a NaN passes through.
Status kroiYCCToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<AsStored>(C3(src, srcStep), C3(dst, dstStep), roiSize, YCCToRGBRow_32f{});
}

Status kroiYCCToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<AsStored>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, YCCToRGBRow_32f{});
}
