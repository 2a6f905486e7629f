/* The luma-chroma models to RGB and BGR, 8 bits a sample.
 *
 * Bytes are listed in the order of their addresses; X is a byte whose value is ignored, and A is `alphaValue`. Results
 * are limited to 0..255. The weights are those of BT.601, from studio range to full-range RGB, unless the name says:
 *
 *   709CSC    BT.709, from studio range to full-range RGB
 *   709HDTV   BT.709, to RGB that stays in studio range
 */
#ifndef KROQW_DECODE_H
#define KROQW_DECODE_H

#include "types.h"

/* ---- YCbCr 4:4:4 ----
 * From 1 x 1, any size. Returns StatusOk, StatusNullPointer or StatusBadSize. The planes of a side share one step. */

/* Bytes Y Cb Cr to bytes R G B. */
KRO_API Status kroiYCbCrToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes Y Cb Cr X to bytes R G B and a fourth that is kept. Truncates, so white gives 254. */
KRO_API Status kroiYCbCrToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Planes Y, Cb, Cr to planes R, G, B. Planes may overlap: pixels are converted one after another. */
KRO_API Status kroiYCbCrToRGB_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                                     ImageSize roiSize);
/* Planes Y, Cb, Cr to bytes R G B. */
KRO_API Status kroiYCbCrToRGB_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize);
/* Planes Y, Cb, Cr to bytes R G B A. */
KRO_API Status kroiYCbCrToRGB_8u_P3C4R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize, uint8_t alphaValue);
/* Planes Y, Cb, Cr to bytes B G R. */
KRO_API Status kroiYCbCrToBGR_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize);
/* Planes Y, Cb, Cr to bytes B G R A. */
KRO_API Status kroiYCbCrToBGR_8u_P3C4R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize, uint8_t alphaValue);
/* Planes Y, Cb, Cr to bytes B G R. */
KRO_API Status kroiYCbCrToBGR_709CSC_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                              ImageSize roiSize);
/* Planes Y, Cb, Cr to bytes B G R A. */
KRO_API Status kroiYCbCrToBGR_709CSC_8u_P3C4R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                              ImageSize roiSize, uint8_t alphaValue);

/* ---- YCbCr and YCrCb 4:2:0 ----
 * A chroma sample serves its 2 x 2 block. From 1 x 1; an odd last column or row is left out, with StatusOddSize.
 * Otherwise returns StatusOk, StatusNullPointer or StatusBadSize. */

/* Planes Y, Cb, Cr (I420) to bytes R G B. */
KRO_API Status kroiYCbCr420ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Planes Y, Cb, Cr (I420) to bytes B G R. */
KRO_API Status kroiYCbCr420ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Planes Y, Cb, Cr (I420) to bytes B G R A. */
KRO_API Status kroiYCbCr420ToBGR_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                          ImageSize roiSize, uint8_t alphaValue);
/* Planes Y, Cr, Cb (YV12) to bytes R G B A. */
KRO_API Status kroiYCrCb420ToRGB_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                          ImageSize roiSize, uint8_t alphaValue);
/* Planes Y, Cr, Cb (YV12) to bytes B G R A. Odd columns take the mean of the chroma samples on either side. Truncates,
 * so white gives 254. */
KRO_API Status kroiYCrCb420ToBGR_Filter_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                                                 int dstStep, ImageSize roiSize, uint8_t alphaValue);
/* Planes Y, Cb, Cr (I420) to bytes B G R. */
KRO_API Status kroiYCbCr420ToBGR_709CSC_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                                                 int dstStep, ImageSize roiSize);
/* Planes Y, Cb, Cr (I420) to bytes B G R A. */
KRO_API Status kroiYCbCr420ToBGR_709HDTV_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                                                  int dstStep, ImageSize roiSize, uint8_t alphaValue);
/* A Y plane and a plane of bytes Cb Cr (NV12) to bytes R G B. */
KRO_API Status kroiYCbCr420ToRGB_8u_P2C3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                          uint8_t* dst, int dstStep, ImageSize roiSize);
/* A Y plane and a plane of bytes Cb Cr (NV12) to bytes R G B A. */
KRO_API Status kroiYCbCr420ToRGB_8u_P2C4R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                          uint8_t* dst, int dstStep, ImageSize roiSize, uint8_t alphaValue);
/* A Y plane and a plane of bytes Cb Cr (NV12) to bytes B G R. */
KRO_API Status kroiYCbCr420ToBGR_8u_P2C3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                          uint8_t* dst, int dstStep, ImageSize roiSize);
/* A Y plane and a plane of bytes Cb Cr (NV12) to bytes B G R A. */
KRO_API Status kroiYCbCr420ToBGR_8u_P2C4R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                          uint8_t* dst, int dstStep, ImageSize roiSize, uint8_t alphaValue);
/* A Y plane and a plane of bytes Cr Cb (NV21) to bytes R G B. */
KRO_API Status kroiYCrCb420ToRGB_8u_P2C3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCrCb, int srcCrCbStep,
                                          uint8_t* dst, int dstStep, ImageSize roiSize);
/* A Y plane and a plane of bytes Cr Cb (NV21) to bytes R G B A. */
KRO_API Status kroiYCrCb420ToRGB_8u_P2C4R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCrCb, int srcCrCbStep,
                                          uint8_t* dst, int dstStep, ImageSize roiSize, uint8_t alphaValue);
/* A Y plane and a plane of bytes Cr Cb (NV21) to bytes B G R. */
KRO_API Status kroiYCrCb420ToBGR_8u_P2C3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCrCb, int srcCrCbStep,
                                          uint8_t* dst, int dstStep, ImageSize roiSize);
/* A Y plane and a plane of bytes Cr Cb (NV21) to bytes B G R A. */
KRO_API Status kroiYCrCb420ToBGR_8u_P2C4R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCrCb, int srcCrCbStep,
                                          uint8_t* dst, int dstStep, ImageSize roiSize, uint8_t alphaValue);

#endif
