/* The luma-chroma models to RGB and BGR, 8 bits a sample but for v210.
 *
 * Bytes are listed in the order of their addresses; X is a byte whose value is ignored, and A is `alphaValue`. Results
 * are limited to 0..255. The weights are those of BT.601, from studio range to full-range RGB, unless the name says:
 *
 *   709CSC    BT.709, from studio range to full-range RGB
 *   709HDTV   BT.709, to RGB that stays in studio range
 *   YUV       analog: R = Y + 1.140 V, G = Y - 0.394 U - 0.581 V, B = Y + 2.032 U, with U and V less 128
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

/* ---- Packed YCbCr, YCrCb and CbYCr 4:2:2 ----
 * A row has two bytes a pixel, and a chroma sample serves its pair. The last pixel of an odd row borrows its second
 * chroma from the pair before it; a row of one pixel uses its one chroma byte for both. From 1 x 1 unless stated.
 * Returns StatusOk, StatusNullPointer or StatusBadSize. */

/* Bytes Y Cb Y Cr (YUY2) to bytes R G B. */
KRO_API Status kroiYCbCr422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Bytes Y Cb Y Cr (YUY2) to bytes R G B A. */
KRO_API Status kroiYCbCr422ToRGB_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                          uint8_t alphaValue);
/* Bytes Y Cb Y Cr (YUY2) to planes R, G, B. Truncates, so white gives 254. */
KRO_API Status kroiYCbCr422ToRGB_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep,
                                          ImageSize roiSize);
/* Bytes Y Cb Y Cr (YUY2) to bytes B G R. From 2 x 1. */
KRO_API Status kroiYCbCr422ToBGR_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Bytes Y Cb Y Cr (YUY2) to bytes B G R A. From 2 x 1. */
KRO_API Status kroiYCbCr422ToBGR_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                          uint8_t alphaValue);
/* Bytes Y Cr Y Cb (YVYU) to bytes R G B. */
KRO_API Status kroiYCrCb422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Bytes Y Cr Y Cb (YVYU) to bytes R G B A. */
KRO_API Status kroiYCrCb422ToRGB_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                          uint8_t alphaValue);
/* Bytes Y Cr Y Cb (YVYU) to planes R, G, B. Truncates, so white gives 254. */
KRO_API Status kroiYCrCb422ToRGB_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep,
                                          ImageSize roiSize);
/* Bytes Y Cr Y Cb (YVYU) to bytes B G R. */
KRO_API Status kroiYCrCb422ToBGR_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Bytes Y Cr Y Cb (YVYU) to bytes B G R A. */
KRO_API Status kroiYCrCb422ToBGR_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                          uint8_t alphaValue);
/* Bytes Cb Y Cr Y (UYVY) to bytes R G B. */
KRO_API Status kroiCbYCr422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Bytes Cb Y Cr Y (UYVY) to bytes B G R A. */
KRO_API Status kroiCbYCr422ToBGR_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                          uint8_t alphaValue);
/* Bytes Cb Y Cr Y (UYVY) to bytes B G R. */
KRO_API Status kroiCbYCr422ToBGR_709HDTV_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                                  ImageSize roiSize);
/* Bytes Cb Y Cr Y (UYVY) to bytes B G R A. */
KRO_API Status kroiCbYCr422ToBGR_709HDTV_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                                  ImageSize roiSize, uint8_t alphaValue);

/* ---- Planar YCbCr 4:2:2 ----
 * From 2 x 1. An odd last column is left unwritten, with StatusOk. Otherwise returns StatusNullPointer or
 * StatusBadSize. These truncate, so white gives 254. */

/* Planes Y, Cb, Cr (I422) to bytes R G B. */
KRO_API Status kroiYCbCr422ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Planes Y, Cb, Cr (I422) to bytes B G R. */
KRO_API Status kroiYCbCr422ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                          ImageSize roiSize);

/* ---- YCbCr 4:1:1 ----
 * A chroma plane is width / 4 wide, and columns after the last whole four take its last sample. From 4 x 1. Returns
 * StatusOk, StatusNullPointer or StatusBadSize. */

/* Planes Y, Cb, Cr to bytes B G R. */
KRO_API Status kroiYCbCr411ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* Planes Y, Cb, Cr to bytes B G R A. */
KRO_API Status kroiYCbCr411ToBGR_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                          ImageSize roiSize, uint8_t alphaValue);

/* ---- YUV 4:4:4 ----
 * From 1 x 1, any size. Returns StatusOk, StatusNullPointer or StatusBadSize. The planes of a side share one step. */

/* Bytes Y U V to bytes R G B. */
KRO_API Status kroiYUVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes Y U V to bytes R G B A. */
KRO_API Status kroiYUVToRGB_8u_C3C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                     uint8_t alphaValue);
/* Bytes Y U V X to bytes R G B and a fourth that is kept. */
KRO_API Status kroiYUVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Planes Y, U, V to planes R, G, B. Planes may overlap: pixels are converted one after another. */
KRO_API Status kroiYUVToRGB_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                                   ImageSize roiSize);
/* Planes Y, U, V to bytes R G B. */
KRO_API Status kroiYUVToRGB_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);

/* ---- YUV 4:2:0 ----
 * From 1 x 1 unless stated; an odd last column or row is left out, with StatusOddSize. Otherwise returns StatusOk,
 * StatusNullPointer or StatusBadSize. The forms without steps take rows without gaps; a chroma row then has width / 2
 * bytes. */

/* Planes Y, U, V to bytes R G B. */
KRO_API Status kroiYUV420ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                        ImageSize roiSize);
/* Planes Y, U, V to bytes R G B, without steps. */
KRO_API Status kroiYUV420ToRGB_8u_P3C3(const uint8_t* const src[3], uint8_t* dst, ImageSize roiSize);
/* Planes Y, U, V to planes R, G, B. */
KRO_API Status kroiYUV420ToRGB_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                      int dstStep, ImageSize roiSize);
/* Planes Y, U, V to planes R, G, B, without steps. */
KRO_API Status kroiYUV420ToRGB_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], ImageSize roiSize);
/* Planes Y, U, V to bytes R G B 0. Unlike other AC4 forms, it clears the fourth byte. */
KRO_API Status kroiYUV420ToRGB_8u_P3AC4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                         ImageSize roiSize);
/* Planes Y, U, V to bytes B G R. From 2 x 2. */
KRO_API Status kroiYUV420ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                        ImageSize roiSize);

/* ---- YUV 4:2:2 ----
 * From 1 x 1, any size: a chroma plane is (width + 1) / 2 wide. Returns StatusOk, StatusNullPointer or StatusBadSize.
 * The forms without steps take rows without gaps, and may round differently at the ends of rows. */

/* Planes Y, U, V to bytes R G B. */
KRO_API Status kroiYUV422ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                        ImageSize roiSize);
/* Planes Y, U, V to bytes R G B, without steps. */
KRO_API Status kroiYUV422ToRGB_8u_P3C3(const uint8_t* const src[3], uint8_t* dst, ImageSize roiSize);
/* Planes Y, U, V to planes R, G, B. */
KRO_API Status kroiYUV422ToRGB_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                      int dstStep, ImageSize roiSize);
/* Planes Y, U, V to planes R, G, B, without steps. */
KRO_API Status kroiYUV422ToRGB_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], ImageSize roiSize);
/* Planes Y, U, V to bytes R G B 0. Unlike other AC4 forms, it clears the fourth byte. */
KRO_API Status kroiYUV422ToRGB_8u_P3AC4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                         ImageSize roiSize);
/* Bytes Y U Y V to bytes R G B. Odd rows end as in packed YCbCr. */
KRO_API Status kroiYUV422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);

/* ---- v210 ----
 * A source row is a stream of 10-bit fields Cb Y Cr Y ..., three to a 32-bit word from bit 0 up; only the words that
 * its pixels need are read. Results are 16-bit samples in 0..1023. The steps count words and samples, not bytes.
 * From 1 x 1, any size. Returns StatusOk, StatusNullPointer, or StatusBadSize, which also answers a step below 1. */

/* To samples R G B. */
KRO_API Status kroiYUV422v210ToRGB_709HDTV_32u16u_C3(const uint32_t* src, int srcStep, uint16_t* dst, int dstStep,
                                                     ImageSize roiSize);
/* To samples B G R. */
KRO_API Status kroiYUV422v210ToBGR_709HDTV_32u16u_C3(const uint32_t* src, int srcStep, uint16_t* dst, int dstStep,
                                                     ImageSize roiSize);
/* To one sample a pixel, its Y unchanged. */
KRO_API Status kroiYUV422v210ToGray_709HDTV_32u16u_C3C1(const uint32_t* src, int srcStep, uint16_t* dst, int dstStep,
                                                        ImageSize roiSize);

#endif
