// Linear RGB to and from CIE Lab, in interleaved pixels.
#include "kroqw/models.h"
#include "models/cie/batches.h"
#include "models/cie/lab.h"

using namespace kroqw;
using namespace kroqw::models;
using namespace kroqw::models::cie;

namespace {

// Each triple names, for X, Y and Z in turn, the channel whose product is added last, 0 being red
// and 1 green. Float sums depend on their order, so a change here can move a code by one.
constexpr LastTerms kRedLast = {0, 0, 0}, kGreenLast = {1, 1, 1};

using ToRgb32f = Split<WholeBlocks<4>, LabToRgb<float, Negated>, LabToRgb<float, Negated, LastTerms{0, 1, 0}>>;

}  // namespace

// White, 255 in each channel, has L = 100, so 100 * 2.55 + 0.5 truncates to 255, while a and b are
// about 0 and give 128.
Status kroiRGBToLab_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3(src, srcStep), C3(dst, dstStep), roiSize, RgbToLabCodes<uint8_t, kLeftToRight>{});
}

Status kroiBGRToLab_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3<Bgr>(src, srcStep), C3(dst, dstStep), roiSize, RgbToLabCodes<uint8_t, kGreenLast>{});
}

Status kroiBGRToLab_8u16u_C3R(const uint8_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3<Bgr>(src, srcStep), C3(dst, dstStep), roiSize, RgbToLabCodes<uint16_t, kRedLast>{});
}

Status kroiRGBToLab_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3(src, srcStep), C3(dst, dstStep), roiSize, RgbToLab<float>{});
}

Status kroiBGRToLab_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3<Bgr>(src, srcStep), C3(dst, dstStep), roiSize, RgbToLab<float>{});
}

Status kroiLabToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3(src, srcStep), C3(dst, dstStep), roiSize, LabCodesToRgb<uint8_t>{});
}

Status kroiLabToBGR_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, LabCodesToRgb<uint8_t>{});
}

// Codes (0, 32640, 32640) are black. Each f is then 16 / 116, whose cube times 255 is 0.67, and
// truncation gives 0; the 8-bit codes of black, (0, 128, 128), reach the same 0.67 but round to 1.
Status kroiLabToBGR_16u8u_C3R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, LabCodesToRgb<uint16_t>{});
}

// In a row of 10 pixels, the first 8 take one order of summation and the last 2 the other, so
// equal colors can differ in their last bits.
Status kroiLabToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3(src, srcStep), C3(dst, dstStep), roiSize, ToRgb32f{});
}

Status kroiLabToBGR_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Walk<InBatches>(C3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, ToRgb32f{});
}
