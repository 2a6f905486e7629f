// Linear RGB to and from CIE LUV.
#include "kroqw/models.h"
#include "models/cie/batches.h"
#include "models/cie/luv_to_rgb.h"
#include "models/cie/rgb_to_luv.h"

using namespace kroqw;
using namespace kroqw::models;
using namespace kroqw::models::cie;

namespace {

// The two layouts choose different seeds near the ends of each interval.
constexpr RGBToLUVRow_32f kToLuvC3 = {.seedsPerUnit = 65535.0f / 512}, kToLuvAC4 = {.seedsPerUnit = 128};

// In a row of 10 pixels, the first 8 take the mixed pair of conversions and the last 2 take
// kInTail for both, so a color's codes can depend on its column.
template <Conversion kInTail>
using RGBToLUVRow_16 = Split<WholeBlocks<4>, RgbToLuv16<Truncating, Rounding>, RgbToLuv16<kInTail, kInTail>>;

// The blocks truncate and the remaining columns round: a level of 99.7 becomes 99 in a block and
// 100 after it. kBlock therefore shows in the output. Of 13 pixels, blocks of 8 leave 5 to the
// second kernel, while blocks of 4 leave 1.
template <ptrdiff_t kBlock>
using LUVToRGBRow_8u = Split<WholeBlocks<kBlock>, LuvToRgbByEstimates<LuvCodes8, RaisedLightness>,
                             LuvToRgbByDivisions<LuvCodes8, ByReciprocal>>;

// kRaised matters just for code 0 of L, which would otherwise make 13 L zero and its reciprocal
// infinite. RaisedCode makes L there 9e-5 * 100 / 65535, about 1.4e-7, and RaisedLightness makes
// it 9e-5. The columns after the blocks ignore the choice, as their Y is 0 for that code.
template <Raised kRaised>
using LUVToRGBRow_16 =
    Split<WholeBlocks<4>, LuvToRgbByEstimates<LuvCodes16, kRaised>, LuvToRgbByDivisions<LuvCodes16, ByDivision>>;

}  // namespace

Status kroiRGBToLUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToLUVRow_8u{});
}

Status kroiRGBToLUV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToLUVRow_8u{});
}

Status kroiBGRToLUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3<Bgr>(src, srcStep), C3(dst, dstStep), roiSize, RGBToLUVRow_8u{});
}

Status kroiRGBToLUV_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InBatches>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToLUVRow_16<Rounding>{});
}

// Of the four 16-bit forms, this one alone truncates in the tail.
Status kroiRGBToLUV_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InBatches>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToLUVRow_16<Truncating>{});
}

// Black is -32768 in each channel, not 0, which is level 32768 and so a middle gray.
Status kroiRGBToLUV_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InBatches>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToLUVRow_16<Rounding>{});
}

Status kroiRGBToLUV_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InBatches>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToLUVRow_16<Rounding>{});
}

Status kroiRGBToLUV_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3(src, srcStep), C3(dst, dstStep), roiSize, kToLuvC3);
}

// For a value of 0.5, the 128 seeds per unit give exactly 64, where the 65535 / 512 of C3 gives
// 63.999, just short of it.
Status kroiRGBToLUV_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, kToLuvAC4);
}

Status kroiBGRToLUV_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3<Bgr>(src, srcStep), C3(dst, dstStep), roiSize, kToLuvC3);
}

// The code of u stands for code * 354 / 255 - 134, which is zero at about 96.5. No code is thus
// exactly neutral: 97 stands for u = 0.66.
Status kroiLUVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3(src, srcStep), C3(dst, dstStep), roiSize, LUVToRGBRow_8u<8>{});
}

Status kroiLUVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, LUVToRGBRow_8u<4>{});
}

// There are no blocks here: every column divides by 13 L and rounds. The RGB form estimates in its
// blocks and multiplies by 1 / 13 L after them, so its output with red and blue swapped need not
// match this one.
Status kroiLUVToBGR_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize,
                         LuvToRgbByDivisions<LuvCodes8, ByDivision>{});
}

Status kroiLUVToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InBatches>(C3(src, srcStep), C3(dst, dstStep), roiSize, LUVToRGBRow_16<RaisedCode>{});
}

Status kroiLUVToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InBatches>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, LUVToRGBRow_16<RaisedCode>{});
}

// This is the one 16-bit form with RaisedLightness. It can differ from RaisedCode where the sample
// of L is -32768, which is level 0.
Status kroiLUVToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InBatches>(C3(src, srcStep), C3(dst, dstStep), roiSize, LUVToRGBRow_16<RaisedLightness>{});
}

Status kroiLUVToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InBatches>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, LUVToRGBRow_16<RaisedCode>{});
}

// Results are clamped to 0 to 1. A NaN in L fails the comparison with kBlackLightness and gives
// black, while a NaN in u or v passes through to the output.
Status kroiLUVToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<InBatches>(C3(src, srcStep), C3(dst, dstStep), roiSize, LUVToRGBRow_32f{});
}

Status kroiLUVToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<InBatches>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, LUVToRGBRow_32f{});
}

// The kernel is that of the RGB form, with no split by column, so the samples are the same in the
// other order.
Status kroiLUVToBGR_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<InBatches>(C3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, LUVToRGBRow_32f{});
}
