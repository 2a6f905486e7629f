/* Conversions between chroma samplings and layouts, 8 bits a sample.
 *
 * Bytes are listed in the order of their addresses. One Cb and one Cr sample serve a block of pixels:
 *
 *   4:2:2   2 x 1        4:2:0   2 x 2        4:1:1   4 x 1        1620   4 x 4
 *
 * Unless a section says otherwise, luma is copied unchanged, columns and rows beyond the last whole block are left out
 * with no warning, and the status is StatusOk, StatusNullPointer or StatusBadSize.
 *
 *   Any height   A height below 1 is not an error: nothing is converted, and the status is StatusOk.
 *   Streams      A large destination, or its luma plane, is written past the cache. The stores are fenced on return.
 */
#ifndef KROQW_RESAMPLE_H
#define KROQW_RESAMPLE_H

#include "types.h"

/* ---- Layouts of 4:2:2 ----
 * From 2 x 1. */

/* Bytes Y0 Cb Y1 Cr (YUY2) to bytes Cb Y0 Cr Y1 (UYVY). May run in place. */
KRO_API Status kroiYCbCr422ToCbYCr422_8u_C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                             ImageSize roiSize);
/* Bytes Y0 Cb Y1 Cr (YUY2) to bytes Y0 Cr Y1 Cb (YVYU). May run in place. Any height. Streams. */
KRO_API Status kroiYCbCr422ToYCrCb422_8u_C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                             ImageSize roiSize);
/* Bytes Cb Y0 Cr Y1 (UYVY) to bytes Y0 Cb Y1 Cr (YUY2). May run in place. */
KRO_API Status kroiCbYCr422ToYCbCr422_8u_C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                             ImageSize roiSize);
/* Bytes Y0 Cb Y1 Cr (YUY2) to planes Y, Cb, Cr (I422). */
KRO_API Status kroiYCbCr422_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                     ImageSize roiSize);
/* Bytes Cb Y0 Cr Y1 (UYVY) to planes Y, Cb, Cr (I422). */
KRO_API Status kroiCbYCr422ToYCbCr422_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                               const int dstStep[3], ImageSize roiSize);
/* Bytes Y0 Cr Y1 Cb (YVYU) to planes Y, Cb, Cr (I422). */
KRO_API Status kroiYCrCb422ToYCbCr422_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                               const int dstStep[3], ImageSize roiSize);
/* Planes Y, Cb, Cr (I422) to bytes Y0 Cb Y1 Cr (YUY2). */
KRO_API Status kroiYCbCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
/* Planes Y, Cb, Cr (I422) to bytes Cb Y0 Cr Y1 (UYVY). */
KRO_API Status kroiYCbCr422ToCbYCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                                               int dstStep, ImageSize roiSize);
/* Planes Y, Cb, Cr (I422) to bytes Y0 Cr Y1 Cb (YVYU). Any height. Streams. */
KRO_API Status kroiYCbCr422ToYCrCb422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                                               int dstStep, ImageSize roiSize);

/* ---- Layouts of 4:2:0 ----
 * From 2 x 2. */

/* A Y plane and a plane of bytes Cb Cr (NV12) to planes Y, Cb, Cr (I420). */
KRO_API Status kroiYCbCr420_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                     uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize);
/* A Y plane and a plane of bytes Cb Cr (NV12) to planes Y, Cr, Cb (YV12). */
KRO_API Status kroiYCbCr420ToYCrCb420_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                               int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                               ImageSize roiSize);
/* Planes Y, Cb, Cr (I420) to a Y plane and a plane of bytes Cb Cr (NV12). */
KRO_API Status kroiYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY, int dstYStep,
                                     uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);
/* Planes Y, Cr, Cb (YV12) to a Y plane and a plane of bytes Cb Cr (NV12). */
KRO_API Status kroiYCrCb420ToYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY,
                                               int dstYStep, uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);

/* ---- Layouts of 4:1:1 ----
 * From 4 x 1. */

/* A Y plane and a plane of bytes Cb Cr (NV11) to planes Y, Cb, Cr (I411). Any height. */
KRO_API Status kroiYCbCr411_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                     uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize);
/* Planes Y, Cb, Cr (I411) to a Y plane and a plane of bytes Cb Cr (NV11). Any height. Streams. */
KRO_API Status kroiYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY, int dstYStep,
                                     uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);

/* ---- 4:2:2 to 4:2:0 ----
 * Keeps the chroma of the even rows. From 2 x 2. */

/* Bytes Y0 Cb Y1 Cr (YUY2) to a Y plane and a plane of bytes Cb Cr (NV12). */
KRO_API Status kroiYCbCr422ToYCbCr420_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep,
                                               uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);
/* Bytes Y0 Cb Y1 Cr (YUY2) to a Y plane and a plane of bytes Cr Cb (NV21). */
KRO_API Status kroiYCbCr422ToYCrCb420_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep,
                                               uint8_t* dstCrCb, int dstCrCbStep, ImageSize roiSize);
/* Bytes Cb Y0 Cr Y1 (UYVY) to a Y plane and a plane of bytes Cb Cr (NV12). */
KRO_API Status kroiCbYCr422ToYCbCr420_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep,
                                               uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);
/* Bytes Y0 Cb Y1 Cr (YUY2) to planes Y, Cb, Cr (I420). */
KRO_API Status kroiYCbCr422ToYCbCr420_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                               const int dstStep[3], ImageSize roiSize);
/* Bytes Y0 Cb Y1 Cr (YUY2) to planes Y, Cr, Cb (YV12). */
KRO_API Status kroiYCbCr422ToYCrCb420_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                               const int dstStep[3], ImageSize roiSize);
/* Bytes Cb Y0 Cr Y1 (UYVY) to planes Y, Cb, Cr (I420). */
KRO_API Status kroiCbYCr422ToYCbCr420_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                               const int dstStep[3], ImageSize roiSize);
/* Bytes Cb Y0 Cr Y1 (UYVY) to planes Y, Cr, Cb (YV12). */
KRO_API Status kroiCbYCr422ToYCrCb420_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                               const int dstStep[3], ImageSize roiSize);
/* Bytes Y0 Cr Y1 Cb (YVYU) to planes Y, Cb, Cr (I420). */
KRO_API Status kroiYCrCb422ToYCbCr420_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                               const int dstStep[3], ImageSize roiSize);
/* Planes Y, Cb, Cr (I422) to a Y plane and a plane of bytes Cb Cr (NV12). */
KRO_API Status kroiYCbCr422ToYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY,
                                               int dstYStep, uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);
/* Planes Y, Cb, Cr (I422) to planes Y, Cb, Cr (I420). Streams. */
KRO_API Status kroiYCbCr422ToYCbCr420_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                             const int dstStep[3], ImageSize roiSize);

/* ---- 4:2:0 to 4:2:2 ----
 * Repeats each chroma row. From 2 x 2. */

/* A Y plane and a plane of bytes Cb Cr (NV12) to bytes Y0 Cb Y1 Cr (YUY2). */
KRO_API Status kroiYCbCr420ToYCbCr422_8u_P2C2R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                               int srcCbCrStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* A Y plane and a plane of bytes Cb Cr (NV12) to bytes Cb Y0 Cr Y1 (UYVY). */
KRO_API Status kroiYCbCr420ToCbYCr422_8u_P2C2R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                               int srcCbCrStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* A Y plane and a plane of bytes Cb Cr (NV12) to planes Y, Cb, Cr (I422). */
KRO_API Status kroiYCbCr420ToYCbCr422_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                               int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                               ImageSize roiSize);
/* Planes Y, Cr, Cb (YV12) to bytes Y0 Cb Y1 Cr (YUY2). */
KRO_API Status kroiYCrCb420ToYCbCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                                               int dstStep, ImageSize roiSize);
/* Planes Y, Cr, Cb (YV12) to bytes Cb Y0 Cr Y1 (UYVY). */
KRO_API Status kroiYCrCb420ToCbYCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                                               int dstStep, ImageSize roiSize);
/* Planes Y, Cb, Cr (I420) to planes Y, Cb, Cr (I422). */
KRO_API Status kroiYCbCr420ToYCbCr422_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                             const int dstStep[3], ImageSize roiSize);
/* Planes Y, Cr, Cb (YV12) to planes Y, Cb, Cr (I422). */
KRO_API Status kroiYCrCb420ToYCbCr422_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                             const int dstStep[3], ImageSize roiSize);

/* ---- 4:2:2 to 4:1:1 ----
 * Keeps the even chroma samples of each row. From 4 x 1. */

/* Bytes Y0 Cb Y1 Cr (YUY2) to a Y plane and a plane of bytes Cb Cr (NV11). Any height. Streams. */
KRO_API Status kroiYCbCr422ToYCbCr411_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep,
                                               uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);
/* Bytes Y0 Cb Y1 Cr (YUY2) to planes Y, Cb, Cr (I411). */
KRO_API Status kroiYCbCr422ToYCbCr411_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                               const int dstStep[3], ImageSize roiSize);
/* Bytes Cb Y0 Cr Y1 (UYVY) to planes Y, Cb, Cr (I411). Any height. */
KRO_API Status kroiCbYCr422ToYCbCr411_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                               const int dstStep[3], ImageSize roiSize);
/* Bytes Y0 Cr Y1 Cb (YVYU) to planes Y, Cb, Cr (I411). Any height. */
KRO_API Status kroiYCrCb422ToYCbCr411_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                               const int dstStep[3], ImageSize roiSize);
/* Planes Y, Cb, Cr (I422) to a Y plane and a plane of bytes Cb Cr (NV11). Any height. */
KRO_API Status kroiYCbCr422ToYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY,
                                               int dstYStep, uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);
/* Planes Y, Cb, Cr (I422) to planes Y, Cb, Cr (I411). Any height. Streams. */
KRO_API Status kroiYCbCr422ToYCbCr411_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                             const int dstStep[3], ImageSize roiSize);

/* ---- 4:1:1 to 4:2:2 ----
 * Repeats each chroma sample. From 4 x 1. */

/* A Y plane and a plane of bytes Cb Cr (NV11) to bytes Y0 Cb Y1 Cr (YUY2). Any height. Streams. */
KRO_API Status kroiYCbCr411ToYCbCr422_8u_P2C2R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                               int srcCbCrStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* A Y plane and a plane of bytes Cb Cr (NV11) to planes Y, Cb, Cr (I422). Any height. Streams. */
KRO_API Status kroiYCbCr411ToYCbCr422_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                               int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                               ImageSize roiSize);
/* Planes Y, Cb, Cr (I411) to bytes Y0 Cb Y1 Cr (YUY2). Any height. Streams. */
KRO_API Status kroiYCbCr411ToYCbCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                                               int dstStep, ImageSize roiSize);
/* Planes Y, Cb, Cr (I411) to bytes Y0 Cr Y1 Cb (YVYU). Any height. Streams. */
KRO_API Status kroiYCbCr411ToYCrCb422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                                               int dstStep, ImageSize roiSize);
/* Planes Y, Cb, Cr (I411) to planes Y, Cb, Cr (I422). Any height. */
KRO_API Status kroiYCbCr411ToYCbCr422_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                             const int dstStep[3], ImageSize roiSize);
/* Planes Y, Cb, Cr (I411) to planes Y, Cr, Cb (YV16). Any height. */
KRO_API Status kroiYCbCr411ToYCrCb422_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                             const int dstStep[3], ImageSize roiSize);

/* ---- Between 4:1:1 and 4:2:0, without loss ----
 * Rows are traded for columns: the even 4:1:1 chroma row of a pair is the even columns of the 4:2:0 row, and the odd
 * row its odd columns. A round trip restores every byte, but chroma is displaced within its 4 x 2 block. From 4 x 2,
 * in such blocks. */

/* A Y plane and a plane of bytes Cb Cr (NV11) to planes Y, Cb, Cr (I420). */
KRO_API Status kroiYCbCr411ToYCbCr420_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                               int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                               ImageSize roiSize);
/* A Y plane and a plane of bytes Cb Cr (NV11) to planes Y, Cr, Cb (YV12). */
KRO_API Status kroiYCbCr411ToYCrCb420_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                               int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                               ImageSize roiSize);
/* Planes Y, Cb, Cr (I411) to a Y plane and a plane of bytes Cb Cr (NV12). Streams. */
KRO_API Status kroiYCbCr411ToYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY,
                                               int dstYStep, uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);
/* Planes Y, Cb, Cr (I411) to planes Y, Cb, Cr (I420). */
KRO_API Status kroiYCbCr411ToYCbCr420_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                             const int dstStep[3], ImageSize roiSize);
/* A Y plane and a plane of bytes Cb Cr (NV12) to planes Y, Cb, Cr (I411). */
KRO_API Status kroiYCbCr420ToYCbCr411_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                               int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                               ImageSize roiSize);
/* Planes Y, Cb, Cr (I420) to a Y plane and a plane of bytes Cb Cr (NV11). */
KRO_API Status kroiYCbCr420ToYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY,
                                               int dstYStep, uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);
/* Planes Y, Cr, Cb (YV12) to a Y plane and a plane of bytes Cb Cr (NV11). */
KRO_API Status kroiYCrCb420ToYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dstY,
                                               int dstYStep, uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize);

/* ---- 4:2:2 to grey ----
 * From 1 x 1, any size. A source row needs only 2 * width - 1 bytes. */

/* Bytes Y0 Cb Y1 Cr (YUY2) to one byte a pixel. */
KRO_API Status kroiYCbCr422ToGray_8u_C2C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                           ImageSize roiSize);

/* ---- Between 4:2:0 and 4:1:1 or 1620, with interpolation ----
 * Planes Y, Cb, Cr on both sides. Width and height are multiples of 4, from 4; any other size is StatusBadSize.
 * Means round up, but down in the last columns of the narrower chroma plane: its last 1 to 16 on the way to 4:2:0,
 * and those beyond a multiple of 32 on the way from it. A last column or row that lacks a neighbour is repeated. All
 * stream. */

/* 1620 to 4:2:0. New columns and rows are the means of their neighbours; the last row repeats samples instead. */
KRO_API Status kroiYCbCr1620To420_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                         const int dstStep[3], ImageSize roiSize);
/* 4:1:1 to 4:2:0. Takes the even chroma rows; new columns are the means of their neighbours. */
KRO_API Status kroiYCbCr411To420_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                        const int dstStep[3], ImageSize roiSize);
/* 4:2:0 to 1620. Takes the even chroma columns of the even chroma rows. */
KRO_API Status kroiYCbCr420To1620_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                         const int dstStep[3], ImageSize roiSize);
/* 4:2:0 to 4:1:1. Takes the even chroma columns; new rows are the means of their neighbours. The height need only be
 * even, from 2. */
KRO_API Status kroiYCbCr420To411_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                        const int dstStep[3], ImageSize roiSize);

/* ---- Between 4:2:2 and 4:2:0, interlaced ----
 * Chroma is blended within each field: 3 to 1 on the way to 4:2:0, and in eighths on the way from it, where the
 * first two and the last two rows are copies. From 2 x 4, in such blocks; columns or rows left out give
 * StatusOddSize. */

/* Planes Y, Cb, Cr (I420) to bytes Cb Y0 Cr Y1 (UYVY). */
KRO_API Status kroiYCbCr420ToCbYCr422_Interlace_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                                         uint8_t* dst, int dstStep, ImageSize roiSize);
/* Planes Y, Cb, Cr (I420) to planes Y, Cb, Cr (I422). */
KRO_API Status kroiYCbCr420To422_Interlace_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                                  uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize);
/* Bytes Cb Y0 Cr Y1 (UYVY) to planes Y, Cb, Cr (I420). */
KRO_API Status kroiCbYCr422ToYCbCr420_Interlace_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                                         const int dstStep[3], ImageSize roiSize);
/* Planes Y, Cb, Cr (I422) to planes Y, Cb, Cr (I420). */
KRO_API Status kroiYCbCr422To420_Interlace_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                                  uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize);

/* ---- 4:2:0 to 4:2:2, with a four-tap filter ----
 * Even chroma rows are copies. An odd row is (-1, 9, 9, -1) / 16 of the four even rows around it, rounded and
 * limited to 0..255; the first and last rows stand in for those beyond them. From 2 x 8, in such blocks. */

/* A Y plane and a plane of bytes Cb Cr (NV12) to planes Y, Cb, Cr (I422). */
KRO_API Status kroiYCbCr420ToYCbCr422_Filter_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                                      int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                                      ImageSize roiSize);
/* Planes Y, Cb, Cr (I420) to planes Y, Cb, Cr (I422). */
KRO_API Status kroiYCbCr420ToYCbCr422_Filter_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                                    uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize);
/* Planes Y, Cr, Cb (YV12) to planes Y, Cb, Cr (I422). */
KRO_API Status kroiYCrCb420ToYCbCr422_Filter_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                                    uint8_t* const dst[3], const int dstStep[3], ImageSize roiSize);

/* ---- 4:2:0 smoothed vertically, whole or in slices ----
 * Luma is (1, 2, 1) / 4 of the rows around it, where the image's first and last rows are their own neighbours. A
 * chroma row is the mean of itself and the next; the last takes the mean before it, and an only one is copied.
 * Results are truncated, and some are then lifted by 1, up to 255, so slices do not give the bytes of the whole.
 * From 2 x 2. Any other `slicePosition` than those below is StatusBadArgument, which is tested last.
 *
 * Pass each slice's own first rows and its own even height. A top or middle slice leaves its last two rows and their
 * chroma to the next one. So a middle or bottom slice reads three luma rows and one chroma row above its source
 * pointers, and writes two rows and their chroma above its destination pointers. A top slice that another follows
 * needs at least 4 rows. */

typedef uint32_t SlicePosition;

enum {
  SliceTop = 1,
  SliceMiddle = 4,
  SliceBottom = 16,
  SliceWhole = 21 /* or any other value that has these three bits */
};

/* A Y plane and a plane of bytes Cb Cr (NV12) to bytes Y0 Cb Y1 Cr (YUY2). Both rows of a pair get the same chroma.
 * Luma is lifted by 1, but for row 1 of a top slice and the last two rows of a bottom slice. Chroma is lifted in
 * slices, but for the last two rows of a bottom slice; in a whole image, only in the first two and the last two
 * rows. A top slice of 2 rows writes both, and reads one luma row and one chroma row below itself. */
KRO_API Status kroiYCbCr420ToYCbCr422_Filter_8u_P2C2R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                                      int srcCbCrStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                                      SlicePosition slicePosition);
/* A Y plane and a plane of bytes Cb Cr (NV12) to planes Y, Cr, Cb (YV12). A whole image is lifted by 1, and slices
 * are not. A top slice of 2 rows writes only its first luma row. */
KRO_API Status kroiYCbCr420ToYCrCb420_Filter_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                                      int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                                      ImageSize roiSize, SlicePosition slicePosition);

#endif
