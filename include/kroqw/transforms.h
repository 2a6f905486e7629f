/* Gamma, colour twists, tone mapping and 12-bit packing.
 *
 * All take any size from 1 x 1, and give a pixel the same result in every column. The planes of a side share one step.
 * All but tone mapping refuse a step below 1. The statuses are tested in the order StatusNullPointer, StatusBadSize,
 * StatusBadStep. A form that is not in place may still be given its source as its destination, with the same step,
 * except for unpacking. Every call leaves the floating-point modes as it found them.
 */
#ifndef KROQW_TRANSFORMS_H
#define KROQW_TRANSFORMS_H

#include "types.h"

/* ---- Gamma correction of integer images ----
 * The BT.709 transfer function of every colour sample, so the order of the channels does not matter:
 *
 *   forward, from linear light:  4.5 t    below 0.018,   else 1.099 t^0.45 - 0.099
 *   inverse, to linear light:    t / 4.5  below 0.0812,  else ((t + 0.099) / 1.099)^(1 / 0.45)
 *
 * The whole range of the type stands for 0..1, and results are rounded to nearest. Source and destination may overlap:
 * samples are converted one after another, row by row and plane by plane. A fourth sample is never touched. */

/* Forward, 8 bits: three-sample pixels. */
KRO_API Status kroiGammaFwd_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Forward, 8 bits: three-sample pixels, in place. */
KRO_API Status kroiGammaFwd_8u_C3IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize);
/* Forward, 8 bits: the first three samples of four-sample pixels; the fourth is kept. */
KRO_API Status kroiGammaFwd_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Forward, 8 bits: the first three samples of four-sample pixels, in place. */
KRO_API Status kroiGammaFwd_8u_AC4IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize);
/* Forward, 8 bits: three planes. */
KRO_API Status kroiGammaFwd_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                                   ImageSize roiSize);
/* Forward, 8 bits: three planes, in place. */
KRO_API Status kroiGammaFwd_8u_IP3R(uint8_t* const srcDst[3], int srcDstStep, ImageSize roiSize);

/* Forward, 16 bits: three-sample pixels. */
KRO_API Status kroiGammaFwd_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Forward, 16 bits: three-sample pixels, in place. */
KRO_API Status kroiGammaFwd_16u_C3IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize);
/* Forward, 16 bits: the first three samples of four-sample pixels; the fourth is kept. */
KRO_API Status kroiGammaFwd_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Forward, 16 bits: the first three samples of four-sample pixels, in place. */
KRO_API Status kroiGammaFwd_16u_AC4IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize);
/* Forward, 16 bits: three planes. */
KRO_API Status kroiGammaFwd_16u_P3R(const uint16_t* const src[3], int srcStep, uint16_t* const dst[3], int dstStep,
                                    ImageSize roiSize);
/* Forward, 16 bits: three planes, in place. */
KRO_API Status kroiGammaFwd_16u_IP3R(uint16_t* const srcDst[3], int srcDstStep, ImageSize roiSize);

/* Inverse, 8 bits: three-sample pixels. */
KRO_API Status kroiGammaInv_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Inverse, 8 bits: three-sample pixels, in place. */
KRO_API Status kroiGammaInv_8u_C3IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize);
/* Inverse, 8 bits: the first three samples of four-sample pixels; the fourth is kept. */
KRO_API Status kroiGammaInv_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Inverse, 8 bits: the first three samples of four-sample pixels, in place. */
KRO_API Status kroiGammaInv_8u_AC4IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize);
/* Inverse, 8 bits: three planes. */
KRO_API Status kroiGammaInv_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                                   ImageSize roiSize);
/* Inverse, 8 bits: three planes, in place. */
KRO_API Status kroiGammaInv_8u_IP3R(uint8_t* const srcDst[3], int srcDstStep, ImageSize roiSize);

/* Inverse, 16 bits: three-sample pixels. */
KRO_API Status kroiGammaInv_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Inverse, 16 bits: three-sample pixels, in place. */
KRO_API Status kroiGammaInv_16u_C3IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize);
/* Inverse, 16 bits: the first three samples of four-sample pixels; the fourth is kept. */
KRO_API Status kroiGammaInv_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Inverse, 16 bits: the first three samples of four-sample pixels, in place. */
KRO_API Status kroiGammaInv_16u_AC4IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize);
/* Inverse, 16 bits: three planes. */
KRO_API Status kroiGammaInv_16u_P3R(const uint16_t* const src[3], int srcStep, uint16_t* const dst[3], int dstStep,
                                    ImageSize roiSize);
/* Inverse, 16 bits: three planes, in place. */
KRO_API Status kroiGammaInv_16u_IP3R(uint16_t* const srcDst[3], int srcDstStep, ImageSize roiSize);

/* ---- Gamma correction of float images ----
 * The same curves, with valueMin..valueMax standing for 0..1. Samples outside that range continue the curve. The forms
 * differ in their last bits. A fourth sample is never touched.
 *
 * Before any other test, returns StatusBadRange when valueMax - valueMin is zero or negative. NaN passes, and gives
 * NaN.
 *
 * The forms that do not call powf clear floating-point exception flags, the caller's included: those of the x87 unit
 * and, in the default SSE mode, all SSE flags but precision. */

/* Forward: three-sample pixels. Calls powf. */
KRO_API Status kroiGammaFwd_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                                    float valueMin, float valueMax);
/* Forward: three-sample pixels, in place. Calls powf. */
KRO_API Status kroiGammaFwd_32f_C3IR(float* srcDst, int srcDstStep, ImageSize roiSize, float valueMin, float valueMax);
/* Forward: the first three samples of four-sample pixels; the fourth is kept. */
KRO_API Status kroiGammaFwd_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                                     float valueMin, float valueMax);
/* Forward: the first three samples of four-sample pixels, in place. Normalises in double precision. */
KRO_API Status kroiGammaFwd_32f_AC4IR(float* srcDst, int srcDstStep, ImageSize roiSize, float valueMin, float valueMax);
/* Forward: three planes. Calls powf. */
KRO_API Status kroiGammaFwd_32f_P3R(const float* const src[3], int srcStep, float* const dst[3], int dstStep,
                                    ImageSize roiSize, float valueMin, float valueMax);
/* Forward: three planes, in place. Calls powf. */
KRO_API Status kroiGammaFwd_32f_IP3R(float* const srcDst[3], int srcDstStep, ImageSize roiSize, float valueMin,
                                     float valueMax);

/* Inverse: three-sample pixels. */
KRO_API Status kroiGammaInv_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                                    float valueMin, float valueMax);
/* Inverse: three-sample pixels, in place. */
KRO_API Status kroiGammaInv_32f_C3IR(float* srcDst, int srcDstStep, ImageSize roiSize, float valueMin, float valueMax);
/* Inverse: the first three samples of four-sample pixels; the fourth is kept. Normalises in double precision. */
KRO_API Status kroiGammaInv_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                                     float valueMin, float valueMax);
/* Inverse: the first three samples of four-sample pixels, in place. Normalises in double precision. */
KRO_API Status kroiGammaInv_32f_AC4IR(float* srcDst, int srcDstStep, ImageSize roiSize, float valueMin, float valueMax);
/* Inverse: three planes. Normalises in double precision. */
KRO_API Status kroiGammaInv_32f_P3R(const float* const src[3], int srcStep, float* const dst[3], int dstStep,
                                    ImageSize roiSize, float valueMin, float valueMax);
/* Inverse: three planes, in place. Normalises in double precision. */
KRO_API Status kroiGammaInv_32f_IP3R(float* const srcDst[3], int srcDstStep, ImageSize roiSize, float valueMin,
                                     float valueMax);

/* ---- Colour twist of float images ----
 * With s0, s1 and s2 the samples of a pixel in the order of their addresses or planes, and t the matrix, sample c
 * becomes (t[c][3] + t[c][0] s0) + (t[c][1] s1 + t[c][2] s2). This is computed in single precision in the caller's
 * rounding mode, and not limited. The matrix must not be null, and is read before anything is written. */

/* Three-sample pixels. A region of 11665 pixels or more is written past the cache. */
KRO_API Status kroiColorTwist_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                                      const float twist[3][4]);
/* Three-sample pixels, in place. */
KRO_API Status kroiColorTwist_32f_C3IR(float* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
/* The first three samples of four-sample pixels; the fourth is kept. */
KRO_API Status kroiColorTwist_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                                       const float twist[3][4]);
/* The first three samples of four-sample pixels, in place. */
KRO_API Status kroiColorTwist_32f_AC4IR(float* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
/* Three planes. */
KRO_API Status kroiColorTwist_32f_P3R(const float* const src[3], int srcStep, float* const dst[3], int dstStep,
                                      ImageSize roiSize, const float twist[3][4]);
/* Three planes, in place. */
KRO_API Status kroiColorTwist_32f_IP3R(float* const srcDst[3], int srcDstStep, ImageSize roiSize,
                                       const float twist[3][4]);
/* All four samples of a pixel, by a matrix without offsets: ((t[c][0] s0 + t[c][1] s1) + t[c][2] s2) + t[c][3] s3.
 * A row whose source and destination are both 16-byte aligned is written past the cache. */
KRO_API Status kroiColorTwist_32f_C4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                                      const float twist[4][4]);

/* ---- Colour twist of integer images ----
 * The same sum, limited to the range of the type and rounded to nearest, ties to even, whatever the caller's rounding
 * mode. NaN gives the largest value of the type. */

/* 8 bits: three-sample pixels. */
KRO_API Status kroiColorTwist32f_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                        const float twist[3][4]);
/* 8 bits: three-sample pixels, in place. */
KRO_API Status kroiColorTwist32f_8u_C3IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
/* 8 bits: the first three samples of four-sample pixels; the fourth is kept. */
KRO_API Status kroiColorTwist32f_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                         const float twist[3][4]);
/* 8 bits: the first three samples of four-sample pixels, in place. */
KRO_API Status kroiColorTwist32f_8u_AC4IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
/* 8 bits: three planes. */
KRO_API Status kroiColorTwist32f_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                                        ImageSize roiSize, const float twist[3][4]);
/* 8 bits: three planes, in place. */
KRO_API Status kroiColorTwist32f_8u_IP3R(uint8_t* const srcDst[3], int srcDstStep, ImageSize roiSize,
                                         const float twist[3][4]);

/* 16 bits: three-sample pixels. */
KRO_API Status kroiColorTwist32f_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                         ImageSize roiSize, const float twist[3][4]);
/* 16 bits: three-sample pixels, in place. */
KRO_API Status kroiColorTwist32f_16u_C3IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
/* 16 bits: the first three samples of four-sample pixels; the fourth is kept. */
KRO_API Status kroiColorTwist32f_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                          ImageSize roiSize, const float twist[3][4]);
/* 16 bits: the first three samples of four-sample pixels, in place. */
KRO_API Status kroiColorTwist32f_16u_AC4IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize,
                                           const float twist[3][4]);
/* 16 bits: three planes. */
KRO_API Status kroiColorTwist32f_16u_P3R(const uint16_t* const src[3], int srcStep, uint16_t* const dst[3], int dstStep,
                                         ImageSize roiSize, const float twist[3][4]);
/* 16 bits: three planes, in place. */
KRO_API Status kroiColorTwist32f_16u_IP3R(uint16_t* const srcDst[3], int srcDstStep, ImageSize roiSize,
                                          const float twist[3][4]);

/* Signed 16 bits: three-sample pixels. */
KRO_API Status kroiColorTwist32f_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                         const float twist[3][4]);
/* Signed 16 bits: three-sample pixels, in place. */
KRO_API Status kroiColorTwist32f_16s_C3IR(int16_t* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
/* Signed 16 bits: the first three samples of four-sample pixels; the fourth is kept. */
KRO_API Status kroiColorTwist32f_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                          const float twist[3][4]);
/* Signed 16 bits: the first three samples of four-sample pixels, in place. */
KRO_API Status kroiColorTwist32f_16s_AC4IR(int16_t* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]);
/* Signed 16 bits: three planes. */
KRO_API Status kroiColorTwist32f_16s_P3R(const int16_t* const src[3], int srcStep, int16_t* const dst[3], int dstStep,
                                         ImageSize roiSize, const float twist[3][4]);
/* Signed 16 bits: three planes, in place. */
KRO_API Status kroiColorTwist32f_16s_IP3R(int16_t* const srcDst[3], int srcDstStep, ImageSize roiSize,
                                          const float twist[3][4]);

/* ---- Tone mapping ----
 * One float channel to bytes, scaled so that a white level taken from the region lands on 255. Scaled values are
 * truncated and limited to 0..255; NaN gives 0. The arithmetic is single precision, so samples that are infinite or
 * near FLT_MAX overflow it.
 *
 * A negative white level returns StatusNegativeLevelWarning, and nothing is written. One that is NaN or no more than
 * FLT_MIN gives a destination of zeros. A row may overlap its source row: its pixels are converted left to right. */

/* White is the largest sample; rounding can make that sample 254. NaN samples are ignored; a region of nothing else
 * gives the warning. */
KRO_API Status kroiToneMapLinear_32f8u_C1R(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* White is twice the mean. The last bits of the mean depend on the alignment of the source rows. */
KRO_API Status kroiToneMapMean_32f8u_C1R(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);

/* ---- 12-bit packing ----
 * Two samples share three bytes, high bits first: 0xABC and 0x123 are the bytes AB C1 23. The last sample of an odd
 * width takes two bytes, AB C0. The width counts samples on both sides. */

/* Packs the low 12 bits of each sample. */
KRO_API Status kroiPack_16u12u_C1R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Unpacks to samples of 0..4095. */
KRO_API Status kroiUnpack_12u16u_C1R(const uint8_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);

#endif
