// 4:2:2 to other layouts and samplings, by moving bytes.
#include "kroqw/resample.h"
#include "resample/rearrange.h"

using namespace kroqw;
using namespace kroqw::resample;

// ---- To 4:2:2 ----

Status kroiYCbCr422ToCbYCr422_8u_C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  // Luma and chroma trade places within every two bytes: Y0 Cb0 Y1 Cr0 becomes Cb0 Y0 Cr0 Y1.
  return Rearrange(OnePlane<YCbYCr>(src, srcStep), OnePlane<CbYCrY>(dst, dstStep), roiSize);
}

Status kroiYCbCr422ToYCrCb422_8u_C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  // Luma bytes stay where they are and the two chroma bytes of a pixel pair trade places: Y0 Cb0
  // Y1 Cr0 becomes Y0 Cr0 Y1 Cb0. Unlike its neighbours this passes AnyHeight and a policy, so the
  // three cannot share one call.
  return Rearrange<StreamsPackedRows>(OnePlane<YCbYCr>(src, srcStep), OnePlane<YCrYCb>(dst, dstStep), roiSize,
                                      AnyHeight);
}

Status kroiCbYCr422ToYCbCr422_8u_C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  // Exchanging neighbouring bytes undoes itself, so this moves bytes exactly as the YCbYCr to
  // CbYCrY conversion does.
  return Rearrange(OnePlane<CbYCrY>(src, srcStep), OnePlane<YCbYCr>(dst, dstStep), roiSize);
}

Status kroiYCbCr422_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                             ImageSize roiSize) {
  // Four pixels are eight bytes, Y0 Cb0 Y1 Cr0 Y2 Cb1 Y3 Cr1. They part into four luma bytes, Cb0
  // Cb1 and Cr0 Cr1.
  return Rearrange(OnePlane<YCbYCr>(src, srcStep), ThreePlanes<k422>(dst, dstStep), roiSize);
}

Status kroiCbYCr422ToYCbCr422_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize) {
  // Here luma sits in the odd bytes and chroma in the even ones.
  return Rearrange(OnePlane<CbYCrY>(src, srcStep), ThreePlanes<k422>(dst, dstStep), roiSize);
}

Status kroiYCrCb422ToYCbCr422_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize) {
  // The first chroma byte of a pixel pair is Cr and belongs in dst[2], since the destination
  // planes are in the usual Cb, Cr order.
  return Rearrange(OnePlane<YCrYCb>(src, srcStep), ThreePlanes<k422>(dst, dstStep), roiSize);
}

Status kroiYCbCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                             ImageSize roiSize) {
  // A packed row takes two bytes a pixel, so 1920 pixels fill 3840 bytes, gathered from 1920 of
  // luma and 960 of each chroma plane.
  return Rearrange(ThreePlanes<k422>(src, srcStep), OnePlane<YCbYCr>(dst, dstStep), roiSize);
}

Status kroiYCbCr422ToCbYCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                       ImageSize roiSize) {
  return Rearrange(ThreePlanes<k422>(src, srcStep), OnePlane<CbYCrY>(dst, dstStep), roiSize);
}

Status kroiYCbCr422ToYCrCb422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                       ImageSize roiSize) {
  // Only the packed layout puts Cr first: src[2] supplies the byte after Y0 and src[1] the one
  // after Y1.
  return Rearrange<StreamsPackedRows>(ThreePlanes<k422>(src, srcStep), OnePlane<YCrYCb>(dst, dstStep), roiSize,
                                      AnyHeight);
}

// ---- To 4:2:0 ----

Status kroiYCbCr422ToYCbCr420_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                       int dstCbCrStep, ImageSize roiSize) {
  // The chroma of two source rows has to fit one destination row. 4 by 2 pixels bring two pairs in
  // each row, four in all, and two are kept.
  return Rearrange(OnePlane<YCbYCr>(src, srcStep), TwoPlanes<k420>(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize);
}

Status kroiYCbCr422ToYCrCb420_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep, uint8_t* dstCrCb,
                                       int dstCrCbStep, ImageSize roiSize) {
  // The source has Cb before Cr and dstCrCb wants the reverse, so the bytes of each pair are
  // exchanged as well.
  return Rearrange(OnePlane<YCbYCr>(src, srcStep), TwoPlanes<k420, CrFirst>(dstY, dstYStep, dstCrCb, dstCrCbStep),
                   roiSize);
}

Status kroiCbYCr422ToYCbCr420_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                       int dstCbCrStep, ImageSize roiSize) {
  // Cb comes before Cr on both sides, so pairs can stay whole once luma is taken out of the odd
  // bytes.
  return Rearrange(OnePlane<CbYCrY>(src, srcStep), TwoPlanes<k420>(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize);
}

Status kroiYCbCr422ToYCbCr420_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize) {
  return Rearrange(OnePlane<YCbYCr>(src, srcStep), ThreePlanes<k420>(dst, dstStep), roiSize);
}

Status kroiYCbCr422ToYCrCb420_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize) {
  // Cr goes to dst[1] and Cb to dst[2]. A caller who passes planes in Cb, Cr order wants the entry
  // point above.
  return Rearrange(OnePlane<YCbYCr>(src, srcStep), ThreePlanes<k420, CrFirst>(dst, dstStep), roiSize);
}

Status kroiCbYCr422ToYCbCr420_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize) {
  // kroiCbYCr422ToYCbCr420_Interlace_8u_C2P3R takes the same layouts, but blends chroma rows 3 to
  // 1 within each field. Here bytes are moved without blending.
  return Rearrange(OnePlane<CbYCrY>(src, srcStep), ThreePlanes<k420>(dst, dstStep), roiSize);
}

Status kroiCbYCr422ToYCrCb420_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize) {
  return Rearrange(OnePlane<CbYCrY>(src, srcStep), ThreePlanes<k420, CrFirst>(dst, dstStep), roiSize);
}

Status kroiYCrCb422ToYCbCr420_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize) {
  // No CrFirst on the destination: the source order is part of YCrYCb, and the planes come out as
  // Cb, then Cr.
  return Rearrange(OnePlane<YCrYCb>(src, srcStep), ThreePlanes<k420>(dst, dstStep), roiSize);
}

Status kroiYCbCr422ToYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY, int dstYStep,
                                       uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize) {
  // Chroma rows are halved in number and the two planes merged, so the dstCbCr plane has half as
  // many rows as luma, each as many bytes long.
  return Rearrange(ThreePlanes<k422>(src, srcStep), TwoPlanes<k420>(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize);
}

Status kroiYCbCr422ToYCbCr420_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                     const int dstStep[3], ImageSize roiSize) {
  // Luma has the same form on both sides and is unchanged. Of chroma, 16 by 8 pixels have 8 by 8
  // samples of each kind before and 8 by 4 after.
  return Rearrange<StreamsLumaEarly>(ThreePlanes<k422>(src, srcStep), ThreePlanes<k420>(dst, dstStep), roiSize);
}

// ---- To 4:1:1 ----

Status kroiYCbCr422ToYCbCr411_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                       int dstCbCrStep, ImageSize roiSize) {
  // Chroma is thinned along the row and no row is dropped: eight pixels bring four pairs and keep
  // two. Neither sampling shares chroma between rows, which fits AnyHeight.
  return Rearrange<StreamsBothPlanes>(OnePlane<YCbYCr>(src, srcStep),
                                      TwoPlanes<k411>(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize, AnyHeight);
}

Status kroiYCbCr422ToYCbCr411_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize) {
  // Leaves out AnyHeight, which the conversions from CbYCrY and YCrYCb below pass. Code that
  // treats the three alike has to allow for that.
  return Rearrange(OnePlane<YCbYCr>(src, srcStep), ThreePlanes<k411>(dst, dstStep), roiSize);
}

Status kroiCbYCr422ToYCbCr411_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize) {
  return Rearrange(OnePlane<CbYCrY>(src, srcStep), ThreePlanes<k411>(dst, dstStep), roiSize, AnyHeight);
}

Status kroiYCrCb422ToYCbCr411_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize) {
  // Differs from the two above in the source order only: the chroma byte after Y0 is Cr and goes
  // to dst[2].
  return Rearrange(OnePlane<YCrYCb>(src, srcStep), ThreePlanes<k411>(dst, dstStep), roiSize, AnyHeight);
}

Status kroiYCbCr422ToYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY, int dstYStep,
                                       uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize) {
  // Half the samples of each chroma row are kept and merged into pairs: 1920 pixels have 960 Cb
  // and 960 Cr before, and 480 pairs, or 960 bytes, after.
  return Rearrange(ThreePlanes<k422>(src, srcStep), TwoPlanes<k411>(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize,
                   AnyHeight);
}

Status kroiYCbCr422ToYCbCr411_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                     const int dstStep[3], ImageSize roiSize) {
  // With planes on both sides only chroma changes, from width / 2 to width / 4 samples a row. The
  // policy here is used by no other conversion in these groups, so a change to it stays local to
  // this entry point.
  return Rearrange<StreamsLumaAboveHalfMegabyte>(ThreePlanes<k422>(src, srcStep), ThreePlanes<k411>(dst, dstStep),
                                                 roiSize, AnyHeight);
}
