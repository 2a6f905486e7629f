/* RGB and BGR to the luma-chroma models, 8 bits a sample.
 *
 * Bytes are listed in the order of their addresses; X is a byte whose value is ignored. The weights are those of BT.601
 * unless the name says otherwise: full-range RGB gives Y in 16..235 and chroma in 16..240.
 */
#ifndef KROQW_ENCODE_H
#define KROQW_ENCODE_H

#include "types.h"

/* ---- YCbCr 4:4:4 ----
 * From 1 x 1, any size. Returns StatusOk, StatusNullPointer or StatusBadSize. The planes of a side share one step. */

/* Bytes R G B to bytes Y Cb Cr. */
KRO_API Status kroiRGBToYCbCr_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes R G B X to bytes Y Cb Cr and a fourth that is kept. */
KRO_API Status kroiRGBToYCbCr_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes R G B to planes Y, Cb, Cr. */
KRO_API Status kroiRGBToYCbCr_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep,
                                       ImageSize roiSize);
/* Bytes R G B X to planes Y, Cb, Cr. */
KRO_API Status kroiRGBToYCbCr_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep,
                                        ImageSize roiSize);
/* Planes R, G, B to planes Y, Cb, Cr. Planes may overlap: pixels are converted one after another. */
KRO_API Status kroiRGBToYCbCr_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                                     ImageSize roiSize);

/* ---- YCbCr and YCrCb 4:2:0 ----
 * Each 2 x 2 block gives one Cb and one Cr, from its mean colour. An odd last column or row is left out, with
 * StatusOddSize. Otherwise returns StatusOk, StatusNullPointer or StatusBadSize. */

/* Bytes R G B to planes Y, Cb, Cr (I420). From 1 x 1. */
KRO_API Status kroiRGBToYCbCr420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                          ImageSize roiSize);
/* Bytes B G R to planes Y, Cb, Cr (I420). From 2 x 2. */
KRO_API Status kroiBGRToYCbCr420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                          ImageSize roiSize);
/* Bytes B G R X to planes Y, Cb, Cr (I420). From 2 x 2. */
KRO_API Status kroiBGRToYCbCr420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                           ImageSize roiSize);
/* Bytes B G R to planes Y, Cr, Cb (YV12). From 2 x 2. */
KRO_API Status kroiBGRToYCrCb420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                          ImageSize roiSize);
/* Bytes B G R X to planes Y, Cr, Cb (YV12). From 2 x 2. */
KRO_API Status kroiBGRToYCrCb420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                           ImageSize roiSize);
/* Bytes R G B X to planes Y, Cr, Cb (YV12). From 2 x 2. */
KRO_API Status kroiRGBToYCrCb420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                           ImageSize roiSize);
/* Bytes R G B to a Y plane and a plane of bytes Cb Cr (NV12). From 1 x 1. */
KRO_API Status kroiRGBToYCbCr420_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep,
                                          uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);
/* Bytes R G B X to a Y plane and a plane of bytes Cb Cr (NV12). From 1 x 1. */
KRO_API Status kroiRGBToYCbCr420_8u_C4P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep,
                                          uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);
/* Bytes B G R to a Y plane and a plane of bytes Cb Cr (NV12). From 1 x 1. */
KRO_API Status kroiBGRToYCbCr420_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep,
                                          uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);
/* Bytes B G R X to a Y plane and a plane of bytes Cb Cr (NV12). From 1 x 1. */
KRO_API Status kroiBGRToYCbCr420_8u_AC4P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep,
                                           uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);

#endif
