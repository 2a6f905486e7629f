// 4:1:1 to other layouts and samplings, by moving bytes.
#include "kroqw/resample.h"
#include "resample/rearrange.h"

using namespace kroqw;
using namespace kroqw::resample;

// ---- To 4:1:1 ----

Status kroiYCbCr411_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                             uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize) {
  // Both sides keep one Cb and one Cr for four pixels of a row, so pairs are split and nothing is
  // resampled. Eight pixels bring Cb0 Cr0 Cb1 Cr1, of which dst[1] gets Cb0 Cb1 and dst[2] gets
  // Cr0 Cr1.
  return Rearrange(TwoPlanes<k411>(srcY, srcYStep, srcCbCr, srcCbCrStep), ThreePlanes<k411>(dst, dstStep), roiSize,
                   AnyHeight);
}

Status kroiYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY, int dstYStep,
                             uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize) {
  // The policy is picked for the entry point and does not follow from the layouts: the opposite
  // conversion above names none.
  return Rearrange<StreamsLumaEarly>(ThreePlanes<k411>(src, srcStep),
                                     TwoPlanes<k411>(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize, AnyHeight);
}

// ---- To 4:2:2 ----

Status kroiYCbCr411ToYCbCr422_8u_P2C2R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                       uint8_t* dst, int dstStep, ImageSize roiSize) {
  // 4:2:2 wants a chroma pair for two pixels where 4:1:1 has one for four, so each pair is written
  // twice. The first four pixels become Y0 Cb0 Y1 Cr0 Y2 Cb0 Y3 Cr0.
  return Rearrange<StreamsPackedRows>(TwoPlanes<k411>(srcY, srcYStep, srcCbCr, srcCbCrStep),
                                      OnePlane<YCbYCr>(dst, dstStep), roiSize, AnyHeight);
}

Status kroiYCbCr411ToYCbCr422_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                       uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize) {
  // Pairs are split and doubled along the row: Cb0 Cr0 Cb1 Cr1 becomes Cb0 Cb0 Cb1 Cb1 in dst[1]
  // and Cr0 Cr0 Cr1 Cr1 in dst[2].
  return Rearrange<StreamsLumaEarly>(TwoPlanes<k411>(srcY, srcYStep, srcCbCr, srcCbCrStep),
                                     ThreePlanes<k422>(dst, dstStep), roiSize, AnyHeight);
}

Status kroiYCbCr411ToYCbCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                       ImageSize roiSize) {
  return Rearrange<StreamsPackedRows>(ThreePlanes<k411>(src, srcStep), OnePlane<YCbYCr>(dst, dstStep), roiSize,
                                      AnyHeight);
}

Status kroiYCbCr411ToYCrCb422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                       ImageSize roiSize) {
  // The Cr-first order belongs to the packed destination alone, src[1] is still Cb. Four pixels
  // become Y0 Cr0 Y1 Cb0 Y2 Cr0 Y3 Cb0.
  return Rearrange<StreamsPackedRows>(ThreePlanes<k411>(src, srcStep), OnePlane<YCrYCb>(dst, dstStep), roiSize,
                                      AnyHeight);
}

Status kroiYCbCr411ToYCbCr422_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                     const int dstStep[3], ImageSize roiSize) {
  return Rearrange(ThreePlanes<k411>(src, srcStep), ThreePlanes<k422>(dst, dstStep), roiSize, AnyHeight);
}

Status kroiYCbCr411ToYCrCb422_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                     const int dstStep[3], ImageSize roiSize) {
  // CrFirst is on the destination only, so Cb from src[1] ends in dst[2] and Cr from src[2] in
  // dst[1].
  return Rearrange(ThreePlanes<k411>(src, srcStep), ThreePlanes<k422, CrFirst>(dst, dstStep), roiSize, AnyHeight);
}

// ---- To 4:2:0 ----

Status kroiYCbCr411ToYCbCr420_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                       uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize) {
  // Chroma grows twice as wide and half as high: for 8 by 2 pixels, two rows of 2 Cb become one
  // row of 4. A destination chroma row now serves two luma rows, and AnyHeight, which the
  // conversions above pass, is left out.
  return Rearrange(TwoPlanes<k411>(srcY, srcYStep, srcCbCr, srcCbCrStep), ThreePlanes<k420>(dst, dstStep), roiSize);
}

Status kroiYCbCr411ToYCrCb420_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                       uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize) {
  // Same change of sampling as above, with the first byte of a source pair going to dst[2] and the
  // second to dst[1].
  return Rearrange(TwoPlanes<k411>(srcY, srcYStep, srcCbCr, srcCbCrStep), ThreePlanes<k420, CrFirst>(dst, dstStep),
                   roiSize);
}

Status kroiYCbCr411ToYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY, int dstYStep,
                                       uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize) {
  // The chroma planes are merged into Cb-first pairs on the way to the wider rows, so a
  // destination chroma row has as many bytes as a luma row.
  return Rearrange<StreamsLumaEarly>(ThreePlanes<k411>(src, srcStep),
                                     TwoPlanes<k420>(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize);
}

Status kroiYCbCr411ToYCbCr420_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                     const int dstStep[3], ImageSize roiSize) {
  return Rearrange(ThreePlanes<k411>(src, srcStep), ThreePlanes<k420>(dst, dstStep), roiSize);
}
