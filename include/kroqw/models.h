/* RGB to and from other colour models. */
#ifndef KROQW_MODELS_H
#define KROQW_MODELS_H

#include "types.h"

/* ---- HLS and HSV ----
 * Hue, lightness and saturation, and hue, saturation and value. Every channel, R, G and B too, spans its sample type:
 *
 *           range           H of red, green, blue
 *   8u      0..255          0, 85, 170
 *   16u     0..65535        0, 21845, 43690
 *   16s     -32768..32767   -32768, -10923, 10922   (the 16u levels less 32768)
 *   32f     0..1            0, 1/3, 2/3             (other values go through the same formulas, unclamped)
 *
 * The top of the range of H is a full turn, red again. A grey has the lowest H and S. Integer HLS is truncated, and HSV
 * is rounded. The conversions to integer HLS and to 8-bit HSV use the processor's reciprocal estimate, so H and S may
 * differ by one between makes of processor.
 *
 * From 1 x 1, any size. Returns StatusOk, StatusNullPointer or StatusBadSize. Steps are rounded down to whole samples.
 * Samples are listed in the order of their addresses, and X is ignored. Where both sides have one layout, `dst` may be
 * `src` with the same step. */

/* Bytes R G B to H L S. */
KRO_API Status kroiRGBToHLS_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes R G B X to H L S and a fourth that is kept. */
KRO_API Status kroiRGBToHLS_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Words R G B to H L S. */
KRO_API Status kroiRGBToHLS_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Words R G B X to H L S and a fourth that is kept. */
KRO_API Status kroiRGBToHLS_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Signed words R G B to H L S. */
KRO_API Status kroiRGBToHLS_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Signed words R G B X to H L S and a fourth that is kept. */
KRO_API Status kroiRGBToHLS_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Floats R G B to H L S. Grey up to max - min = 2^-23. */
KRO_API Status kroiRGBToHLS_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* Floats R G B X to H L S and a fourth that is kept. Grey up to max - min = 2^-23. */
KRO_API Status kroiRGBToHLS_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);

/* Bytes H L S to R G B. */
KRO_API Status kroiHLSToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes H L S X to R G B and a fourth that is kept. */
KRO_API Status kroiHLSToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Words H L S to R G B. Results are even, but for greys in the last width % 4 columns. */
KRO_API Status kroiHLSToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Words H L S X to R G B and a fourth that is kept. Results are even, but for greys in the last width % 4 columns. */
KRO_API Status kroiHLSToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Signed words H L S to R G B. */
KRO_API Status kroiHLSToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Signed words H L S X to R G B and a fourth that is kept. */
KRO_API Status kroiHLSToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Floats H L S to R G B. */
KRO_API Status kroiHLSToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* Floats H L S X to R G B and a fourth that is kept. */
KRO_API Status kroiHLSToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);

/* Bytes R G B to H S V. */
KRO_API Status kroiRGBToHSV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes R G B X to H S V and a fourth that is kept. */
KRO_API Status kroiRGBToHSV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Words R G B to H S V. */
KRO_API Status kroiRGBToHSV_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Words R G B X to H S V and a fourth that is kept. */
KRO_API Status kroiRGBToHSV_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);

/* Bytes H S V to R G B. */
KRO_API Status kroiHSVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes H S V X to R G B and a fourth that is kept. */
KRO_API Status kroiHSVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Words H S V to R G B. */
KRO_API Status kroiHSVToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Words H S V X to R G B and a fourth that is kept. */
KRO_API Status kroiHSVToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);

/* The 8-bit conversions between BGR and HLS also return StatusBadStep, for a step below 1, and test for it before the
 * size. The planes of a side share one step. A is copied. */

/* Bytes B G R X to bytes H L S and a fourth that is kept. Tests the size before the steps. */
KRO_API Status kroiBGRToHLS_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes B G R to planes H, L, S. */
KRO_API Status kroiBGRToHLS_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep,
                                     ImageSize roiSize);
/* Planes B, G, R to bytes H L S. */
KRO_API Status kroiBGRToHLS_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
/* Planes B, G, R to planes H, L, S. */
KRO_API Status kroiBGRToHLS_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                                   ImageSize roiSize);
/* Bytes B G R A to planes H, L, S, A. */
KRO_API Status kroiBGRToHLS_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4], int dstStep,
                                      ImageSize roiSize);
/* Planes B, G, R, A to bytes H L S A. */
KRO_API Status kroiBGRToHLS_8u_AP4C4R(const uint8_t* const src[4], int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize);
/* Planes B, G, R, A to planes H, L, S, A. */
KRO_API Status kroiBGRToHLS_8u_AP4R(const uint8_t* const src[4], int srcStep, uint8_t* const dst[4], int dstStep,
                                    ImageSize roiSize);

/* Bytes H L S to planes B, G, R. */
KRO_API Status kroiHLSToBGR_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep,
                                     ImageSize roiSize);
/* Planes H, L, S to bytes B G R. */
KRO_API Status kroiHLSToBGR_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
/* Planes H, L, S to planes B, G, R. */
KRO_API Status kroiHLSToBGR_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                                   ImageSize roiSize);
/* Bytes H L S A to planes B, G, R, A. */
KRO_API Status kroiHLSToBGR_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4], int dstStep,
                                      ImageSize roiSize);
/* Planes H, L, S, A to bytes B G R A. */
KRO_API Status kroiHLSToBGR_8u_AP4C4R(const uint8_t* const src[4], int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize);
/* Planes H, L, S, A to planes B, G, R, A. */
KRO_API Status kroiHLSToBGR_8u_AP4R(const uint8_t* const src[4], int srcStep, uint8_t* const dst[4], int dstStep,
                                    ImageSize roiSize);

/* ---- Grey, XYZ, PhotoYCC and YCoCg ---- */

/* (end of Grey, XYZ, PhotoYCC and YCoCg) */

/* ---- LUV and Lab ---- */

/* (end of LUV and Lab) */

#endif
