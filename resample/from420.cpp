// 4:2:0 to other layouts and samplings, by moving bytes.
#include "kroqw/resample.h"
#include "resample/rearrange.h"

using namespace kroqw;
using namespace kroqw::resample;

// ---- To 4:2:0 ----

Status kroiYCbCr420_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                             uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize) {
  // The sampling stays the same, so luma is copied and the CbCr pairs are split into dst[1] and
  // dst[2].
  return Rearrange(TwoPlanes<k420>(srcY, srcYStep, srcCbCr, srcCbCrStep), ThreePlanes<k420>(dst, dstStep), roiSize);
}

Status kroiYCbCr420ToYCrCb420_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                       uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize) {
  // The planes are described once because both the early check and the conversion take them.
  const auto from = TwoPlanes<k420>(srcY, srcYStep, srcCbCr, srcCbCrStep);
  const auto to = ThreePlanes<k420, CrFirst>(dst, dstStep);
  // An empty region is reported before a null plane, and one that is merely too small after it.
  if (const Status error = CheckArguments({PlanesLast}, roiSize, from, to)) return error;
  // The check above names no minimum size, so a region that is too small but not empty gets this
  // far when its planes are in order. Moving the conversion ahead of that check would change which
  // error wins when two apply.
  return Rearrange(from, to, roiSize);
}

Status kroiYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY, int dstYStep,
                             uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize) {
  // The inverse of the split: Cb0 Cb1 and Cr0 Cr1 become Cb0 Cr0 Cb1 Cr1.
  return Rearrange(ThreePlanes<k420>(src, srcStep), TwoPlanes<k420>(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize);
}

Status kroiYCrCb420ToYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY, int dstYStep,
                                       uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize) {
  // Here src[1] holds Cr, but the destination pairs begin with Cb, so the first byte of a pair
  // comes from src[2].
  return Rearrange(ThreePlanes<k420, CrFirst>(src, srcStep), TwoPlanes<k420>(dstY, dstYStep, dstCbCr, dstCbCrStep),
                   roiSize);
}

// ---- To 4:2:2 ----

Status kroiYCbCr420ToYCbCr422_8u_P2C2R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                       uint8_t* dst, int dstStep, ImageSize roiSize) {
  // One chroma row serves two luma rows, so destination rows 0 and 1 carry the same chroma pairs,
  // rows 2 and 3 the next ones. Along the row the sampling already agrees: two pixels to a pair.
  return Rearrange(TwoPlanes<k420>(srcY, srcYStep, srcCbCr, srcCbCrStep), OnePlane<YCbYCr>(dst, dstStep), roiSize);
}

Status kroiYCbCr420ToCbYCr422_8u_P2C2R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                       uint8_t* dst, int dstStep, ImageSize roiSize) {
  // As above, but chroma takes the even bytes: Cb0 Y0 Cr0 Y1.
  return Rearrange(TwoPlanes<k420>(srcY, srcYStep, srcCbCr, srcCbCrStep), OnePlane<CbYCrY>(dst, dstStep), roiSize);
}

Status kroiYCbCr420ToYCbCr422_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                       uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize) {
  // Takes the same layouts as kroiYCbCr420ToYCbCr422_Filter_8u_P2P3R, which interpolates the
  // missing chroma rows. This one repeats rows, so the two give different pixels wherever chroma
  // changes down the image.
  return Rearrange(TwoPlanes<k420>(srcY, srcYStep, srcCbCr, srcCbCrStep), ThreePlanes<k422>(dst, dstStep), roiSize);
}

Status kroiYCrCb420ToYCbCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                       ImageSize roiSize) {
  // CrFirst describes the source planes. The packed row still begins Y0 Cb0, with Cb0 taken from
  // src[2].
  return Rearrange(ThreePlanes<k420, CrFirst>(src, srcStep), OnePlane<YCbYCr>(dst, dstStep), roiSize);
}

Status kroiYCrCb420ToCbYCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                       ImageSize roiSize) {
  return Rearrange(ThreePlanes<k420, CrFirst>(src, srcStep), OnePlane<CbYCrY>(dst, dstStep), roiSize);
}

Status kroiYCbCr420ToYCbCr422_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                     const int dstStep[3], ImageSize roiSize) {
  // Chroma rows keep their width and double in number: 16 by 8 pixels have 8 by 4 samples of Cb
  // before and 8 by 8 after.
  return Rearrange(ThreePlanes<k420>(src, srcStep), ThreePlanes<k422>(dst, dstStep), roiSize);
}

Status kroiYCrCb420ToYCbCr422_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                     const int dstStep[3], ImageSize roiSize) {
  // Besides repeating the chroma rows this exchanges the planes: src[1] goes to dst[2] and src[2]
  // to dst[1].
  return Rearrange(ThreePlanes<k420, CrFirst>(src, srcStep), ThreePlanes<k422>(dst, dstStep), roiSize);
}

// ---- To 4:1:1 ----

Status kroiYCbCr420ToYCbCr411_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                       uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize) {
  // Chroma becomes half as wide and twice as high. For 8 by 2 pixels, one row of 4 Cb turns into
  // two rows of 2, so detail along the row is lost and none is gained down the image.
  return Rearrange(TwoPlanes<k420>(srcY, srcYStep, srcCbCr, srcCbCrStep), ThreePlanes<k411>(dst, dstStep), roiSize);
}

Status kroiYCbCr420ToYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY, int dstYStep,
                                       uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize) {
  return Rearrange(ThreePlanes<k420>(src, srcStep), TwoPlanes<k411>(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize);
}

Status kroiYCrCb420ToYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY, int dstYStep,
                                       uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize) {
  // Differs from the entry point above only in which source plane is Cb. The pairs written are Cb
  // first in both.
  return Rearrange(ThreePlanes<k420, CrFirst>(src, srcStep), TwoPlanes<k411>(dstY, dstYStep, dstCbCr, dstCbCrStep),
                   roiSize);
}
