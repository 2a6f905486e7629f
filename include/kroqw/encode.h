/* RGB and BGR to the luma-chroma models, 8 bits a sample.
 *
 * Bytes are listed in the order of their addresses; X is a byte whose value is ignored. The name gives the
 * weights:
 *
 *   (none)    BT.601, from full-range RGB to Y in 16..235 and chroma in 16..240
 *   709CSC    BT.709, to the same ranges
 *   709HDTV   BT.709, for RGB that is already in studio range; every result is limited to 1..254
 *   YUV       analog: Y = 0.299 R + 0.587 G + 0.114 B, U = 0.492 (B - Y) + 128, V = 0.877 (R - Y) + 128, in 0..255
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

/* Bytes B G R to planes Y, Cb, Cr (I420). From 2 x 2. */
KRO_API Status kroiBGRToYCbCr420_709CSC_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                                 const int dstStep[3], ImageSize roiSize);
/* Bytes B G R X to planes Y, Cb, Cr (I420). From 2 x 2. */
KRO_API Status kroiBGRToYCbCr420_709CSC_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                                  const int dstStep[3], ImageSize roiSize);
/* Bytes B G R to planes Y, Cr, Cb (YV12). From 2 x 2. */
KRO_API Status kroiBGRToYCrCb420_709CSC_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                                 const int dstStep[3], ImageSize roiSize);
/* Bytes B G R X to planes Y, Cr, Cb (YV12). From 2 x 2. */
KRO_API Status kroiBGRToYCrCb420_709CSC_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                                  const int dstStep[3], ImageSize roiSize);
/* Bytes B G R to a Y plane and a plane of bytes Cb Cr (NV12). From 2 x 2. */
KRO_API Status kroiBGRToYCbCr420_709CSC_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep,
                                                 uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);
/* Bytes B G R X to a Y plane and a plane of bytes Cb Cr (NV12). From 2 x 2. */
KRO_API Status kroiBGRToYCbCr420_709CSC_8u_AC4P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep,
                                                  uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);
/* Bytes B G R X to planes Y, Cb, Cr (I420). From 2 x 2. */
KRO_API Status kroiBGRToYCbCr420_709HDTV_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                                   const int dstStep[3], ImageSize roiSize);

/* ---- Packed YCbCr, YCrCb and CbYCr 4:2:2 ----
 * A row has two bytes a pixel, and each pair of pixels gives one Cb and one Cr, from its mean colour. The last pixel of
 * an odd row gives its Y and the first chroma of the order. Returns StatusOk, StatusNullPointer or StatusBadSize. */

/* Bytes R G B to bytes Y Cb Y Cr (YUY2). From 1 x 1. */
KRO_API Status kroiRGBToYCbCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Bytes R G B to bytes Y Cr Y Cb (YVYU). From 1 x 1. */
KRO_API Status kroiRGBToYCrCb422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Planes R, G, B to bytes Y Cb Y Cr (YUY2). From 1 x 1. */
KRO_API Status kroiRGBToYCbCr422_8u_P3C2R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Planes R, G, B to bytes Y Cr Y Cb (YVYU). From 1 x 1. */
KRO_API Status kroiRGBToYCrCb422_8u_P3C2R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Bytes B G R to bytes Y Cb Y Cr (YUY2). From 2 x 1. */
KRO_API Status kroiBGRToYCbCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Bytes B G R X to bytes Y Cb Y Cr (YUY2). From 2 x 1. */
KRO_API Status kroiBGRToYCbCr422_8u_AC4C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                           ImageSize roiSize);
/* Bytes B G R X to bytes Cb Y Cr Y (UYVY). From 1 x 1. */
KRO_API Status kroiBGRToCbYCr422_8u_AC4C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                           ImageSize roiSize);
/* Bytes B G R to bytes Cb Y Cr Y (UYVY). From 1 x 1. */
KRO_API Status kroiBGRToCbYCr422_709HDTV_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                                  ImageSize roiSize);
/* Bytes B G R X to bytes Cb Y Cr Y (UYVY). From 1 x 1. */
KRO_API Status kroiBGRToCbYCr422_709HDTV_8u_AC4C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                                   ImageSize roiSize);
/* Bytes R G B to bytes Cb Y Cr Y (UYVY), with chroma filtered 1/4, 1/2, 1/4 around each even pixel. The first pair of a
 * row takes grey for its missing left neighbour. From 1 x 1. */
KRO_API Status kroiRGBToCbYCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* The same filter for linear bytes R G B, which first pass through the BT.709 transfer function. From 1 x 1. */
KRO_API Status kroiRGBToCbYCr422Gamma_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                               ImageSize roiSize);

/* ---- Planar YCbCr 4:2:2 ----
 * The chroma planes are width / 2 wide. From 2 x 1. Returns StatusOk, also for an odd width, StatusNullPointer or
 * StatusBadSize. */

/* Bytes R G B to planes Y, Cb, Cr (I422). An odd last column is left unwritten. */
KRO_API Status kroiRGBToYCbCr422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                          ImageSize roiSize);
/* Bytes B G R to planes Y, Cb, Cr (I422). An odd last column gives only its Y. */
KRO_API Status kroiBGRToYCbCr422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                          ImageSize roiSize);
/* Bytes B G R X to planes Y, Cb, Cr (I422). An odd last column gives only its Y. */
KRO_API Status kroiBGRToYCbCr422_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                           ImageSize roiSize);

/* ---- YCbCr 4:1:1 ----
 * Each four pixels of a row give one Cb and one Cr. From 4 x 1; columns after the last whole four are left out, with
 * StatusOddSize. Otherwise returns StatusOk, StatusNullPointer or StatusBadSize. */

/* Bytes B G R to planes Y, Cb, Cr. */
KRO_API Status kroiBGRToYCbCr411_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                          ImageSize roiSize);
/* Bytes B G R X to planes Y, Cb, Cr. */
KRO_API Status kroiBGRToYCbCr411_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                           ImageSize roiSize);

/* ---- YUV 4:4:4 ----
 * From 1 x 1, any size. Returns StatusOk, StatusNullPointer or StatusBadSize. The planes of a side share one step. */

/* Bytes R G B to bytes Y U V. Truncates: white may give 254, 127, 127. */
KRO_API Status kroiRGBToYUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes R G B to planes Y, U, V. Truncates likewise. */
KRO_API Status kroiRGBToYUV_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep,
                                     ImageSize roiSize);
/* Planes R, G, B to planes Y, U, V. Truncates likewise. */
KRO_API Status kroiRGBToYUV_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                                   ImageSize roiSize);
/* Bytes R G B X to bytes Y U V and a fourth that is kept. */
KRO_API Status kroiRGBToYUV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes R G B A to planes Y, U, V, A. */
KRO_API Status kroiRGBToYUV_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4], int dstStep,
                                      ImageSize roiSize);

/* ---- YUV 4:2:0 ----
 * From 1 x 1; an odd last column or row is left out, with StatusOddSize. Otherwise returns StatusOk, StatusNullPointer
 * or StatusBadSize. The forms without steps take rows without gaps; a chroma row then has width / 2 bytes. */

/* Bytes R G B to planes Y, U, V. */
KRO_API Status kroiRGBToYUV420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                        ImageSize roiSize);
/* Bytes R G B to planes Y, U, V, without steps. */
KRO_API Status kroiRGBToYUV420_8u_C3P3(const uint8_t* src, uint8_t* const dst[3], ImageSize roiSize);
/* Planes R, G, B to planes Y, U, V. */
KRO_API Status kroiRGBToYUV420_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                      const int dstStep[3], ImageSize roiSize);
/* Planes R, G, B to planes Y, U, V, without steps. */
KRO_API Status kroiRGBToYUV420_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], ImageSize roiSize);
/* Bytes B G R X to planes Y, U, V. */
KRO_API Status kroiBGRToYUV420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                         ImageSize roiSize);

/* ---- YUV 4:2:2 ----
 * From 1 x 1, any size: a chroma plane is (width + 1) / 2 wide. Returns StatusOk, StatusNullPointer or StatusBadSize.
 * The forms without steps take rows without gaps, and may round differently at the ends of rows. */

/* Bytes R G B to planes Y, U, V. */
KRO_API Status kroiRGBToYUV422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                        ImageSize roiSize);
/* Bytes R G B to planes Y, U, V, without steps. */
KRO_API Status kroiRGBToYUV422_8u_C3P3(const uint8_t* src, uint8_t* const dst[3], ImageSize roiSize);
/* Planes R, G, B to planes Y, U, V. */
KRO_API Status kroiRGBToYUV422_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                      const int dstStep[3], ImageSize roiSize);
/* Planes R, G, B to planes Y, U, V, without steps. */
KRO_API Status kroiRGBToYUV422_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], ImageSize roiSize);
/* Bytes R G B to bytes Y U Y V. The last pixel of an odd row gives Y and U. Black gives U = V = 127, except in the last
 * width % 16 columns. */
KRO_API Status kroiRGBToYUV422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);

#endif
