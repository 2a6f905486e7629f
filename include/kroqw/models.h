/* RGB to and from other colour models.
 *
 * Samples are listed in the order of their addresses. In such a list a fourth sample X is ignored, and A is
 * `alphaValue`. Unless a section says otherwise:
 *
 * - R, G and B run from black to full intensity over 0..255 (8u), 0..65535 (16u), -32768..32767 (16s) or 0..1
 *   (32f, 64f). A 16s sample stands for the 16u sample that is 32768 higher.
 * - Any size from 1 x 1 is converted, and the status is StatusOk, StatusNullPointer or StatusBadSize.
 * - A step is rounded down to whole samples.
 * - Floating-point arithmetic, which some integer forms use too, follows the caller's rounding mode.
 */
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

/* ---- Colour to grey ----
 * The sum of the first three channels, weighted by the three `colorWeights`. A null `colorWeights` stands for the
 * floats 0.299, 0.587 and 0.114, which RGBToGray always uses. Grey has the range of the colour samples.
 *
 * Weights may be any values. Integer sums are rounded and saturate, and NaN gives the lowest value; floating-point sums
 * are not limited. Bytes are summed in fixed point while all weights are from 0 to just below 2, and then the last
 * width % 4 (C3) or width % 8 (AC4) columns may come out one higher. */

/* Bytes R G B to grey. */
KRO_API Status kroiRGBToGray_8u_C3C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes R G B X to grey. */
KRO_API Status kroiRGBToGray_8u_AC4C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Unsigned words R G B to grey. */
KRO_API Status kroiRGBToGray_16u_C3C1R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Unsigned words R G B X to grey. */
KRO_API Status kroiRGBToGray_16u_AC4C1R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                        ImageSize roiSize);
/* Signed words R G B to grey. */
KRO_API Status kroiRGBToGray_16s_C3C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Signed words R G B X to grey. */
KRO_API Status kroiRGBToGray_16s_AC4C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Floats R G B to grey. */
KRO_API Status kroiRGBToGray_32f_C3C1R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* Floats R G B X to grey. */
KRO_API Status kroiRGBToGray_32f_AC4C1R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* Bytes c0 c1 c2 to grey. */
KRO_API Status kroiColorToGray_8u_C3C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                        const float colorWeights[3]);
/* Bytes c0 c1 c2 X to grey. */
KRO_API Status kroiColorToGray_8u_AC4C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                         const float colorWeights[3]);
/* Unsigned words c0 c1 c2 to grey. */
KRO_API Status kroiColorToGray_16u_C3C1R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                         ImageSize roiSize, const float colorWeights[3]);
/* Unsigned words c0 c1 c2 X to grey. */
KRO_API Status kroiColorToGray_16u_AC4C1R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                          ImageSize roiSize, const float colorWeights[3]);
/* Signed words c0 c1 c2 to grey. */
KRO_API Status kroiColorToGray_16s_C3C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                         const float colorWeights[3]);
/* Signed words c0 c1 c2 X to grey. */
KRO_API Status kroiColorToGray_16s_AC4C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                          const float colorWeights[3]);
/* Floats c0 c1 c2 to grey. */
KRO_API Status kroiColorToGray_32f_C3C1R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                                         const float colorWeights[3]);
/* Floats c0 c1 c2 X to grey. */
KRO_API Status kroiColorToGray_32f_AC4C1R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                                          const float colorWeights[3]);
/* Doubles c0 c1 c2 to grey. Steps are used as they are. */
KRO_API Status kroiColorToGray_64f_C3C1R(const double* src, int srcStep, double* dst, int dstStep, ImageSize roiSize,
                                         const double colorWeights[3]);
/* Doubles c0 c1 c2 X to grey. Steps are used as they are. */
KRO_API Status kroiColorToGray_64f_AC4C1R(const double* src, int srcStep, double* dst, int dstStep, ImageSize roiSize,
                                          const double colorWeights[3]);

/* ---- Grey to colour ----
 * Each sample is copied bit for bit into three channels. Steps are used as they are. */

/* Grey to bytes R G B. */
KRO_API Status kroiGrayToRGB_8u_C1C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Grey to bytes R G B A. */
KRO_API Status kroiGrayToRGB_8u_C1C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                      uint8_t alphaValue);
/* Grey to unsigned words R G B. */
KRO_API Status kroiGrayToRGB_16u_C1C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Grey to unsigned words R G B A. */
KRO_API Status kroiGrayToRGB_16u_C1C4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                       uint16_t alphaValue);
/* Grey to floats R G B. */
KRO_API Status kroiGrayToRGB_32f_C1C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* Grey to floats R G B A. */
KRO_API Status kroiGrayToRGB_32f_C1C4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                                       float alphaValue);

/* ---- CIE XYZ ----
 * From and to linear RGB with the primaries of BT.709 and the white of D65; no transfer function is applied. X, Y and Z
 * have the scale of R, G and B. The Z of white, 1.089, is beyond it and is limited, so the lightest colours do not come
 * back:
 *
 *          X               Y               Z
 *   8u     0..242          0..255          0..255
 *   16u    0..62288        0..65535        0..65535
 *   16s    -32768..29520   -32768..32767   -32768..32767
 *   32f    0..0.950456     0..1            0..1
 *
 * Integer results are truncated and saturate. Of floats, X and Y are not limited, a NaN Z becomes 0, and R, G and B are
 * limited to 0..1 but keep NaN. The last width % 8 (C3) or width % 4 (AC4) columns of bytes may differ by one.
 * `dst` may be `src`, with the same step. */

/* Bytes R G B to X Y Z. */
KRO_API Status kroiRGBToXYZ_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes R G B and an ignored fourth to X Y Z and a fourth that is kept. */
KRO_API Status kroiRGBToXYZ_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Unsigned words R G B to X Y Z. */
KRO_API Status kroiRGBToXYZ_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Unsigned words R G B and an ignored fourth to X Y Z and a fourth that is kept. */
KRO_API Status kroiRGBToXYZ_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Signed words R G B to X Y Z. */
KRO_API Status kroiRGBToXYZ_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Signed words R G B and an ignored fourth to X Y Z and a fourth that is kept. */
KRO_API Status kroiRGBToXYZ_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Floats R G B to X Y Z. */
KRO_API Status kroiRGBToXYZ_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* Floats R G B and an ignored fourth to X Y Z and a fourth that is kept. */
KRO_API Status kroiRGBToXYZ_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* Bytes X Y Z to R G B. */
KRO_API Status kroiXYZToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes X Y Z and an ignored fourth to R G B and a fourth that is kept. */
KRO_API Status kroiXYZToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Unsigned words X Y Z to R G B. */
KRO_API Status kroiXYZToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Unsigned words X Y Z and an ignored fourth to R G B and a fourth that is kept. */
KRO_API Status kroiXYZToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Signed words X Y Z to R G B. */
KRO_API Status kroiXYZToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Signed words X Y Z and an ignored fourth to R G B and a fourth that is kept. */
KRO_API Status kroiXYZToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Floats X Y Z to R G B. */
KRO_API Status kroiXYZToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* Floats X Y Z and an ignored fourth to R G B and a fourth that is kept. */
KRO_API Status kroiXYZToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);

/* ---- PhotoYCC ----
 * With Y' = 0.299 R + 0.587 G + 0.114 B, Y is 0.7133 Y', C1 is 0.4369 (B - Y') and C2 is 0.5319 (R - Y'), each chroma
 * added to that of grey:
 *
 *          Y               C1 (of grey)              C2 (of grey)
 *   8u     0..181          57..254 (156)             41..232 (137)
 *   16u    0..46744        14726..65458 (40092)      10772..59646 (35209)
 *   16s    -32768..13976   -18042..32690 (7324)      -21996..26878 (2441)
 *   32f    0..0.7133       0.2247..0.9988 (0.6118)   0.1644..0.9101 (0.5373)
 *
 * The way back gives 0.969 of what went in, so white returns as 245. It limits R, G and B to their range, but keeps
 * NaN; the way there limits nothing. Integers may differ by one in the last width % 4 columns, or width % 8 for C3
 * bytes. `dst` may be `src`, with the same step. */

/* Bytes R G B to Y C1 C2. */
KRO_API Status kroiRGBToYCC_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes R G B and an ignored fourth to Y C1 C2 and a fourth that is kept. */
KRO_API Status kroiRGBToYCC_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Unsigned words R G B to Y C1 C2. */
KRO_API Status kroiRGBToYCC_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Unsigned words R G B and an ignored fourth to Y C1 C2 and a fourth that is kept. */
KRO_API Status kroiRGBToYCC_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Signed words R G B to Y C1 C2. */
KRO_API Status kroiRGBToYCC_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Signed words R G B and an ignored fourth to Y C1 C2 and a fourth that is kept. */
KRO_API Status kroiRGBToYCC_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Floats R G B to Y C1 C2. */
KRO_API Status kroiRGBToYCC_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* Floats R G B and an ignored fourth to Y C1 C2 and a fourth that is kept. */
KRO_API Status kroiRGBToYCC_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* Bytes Y C1 C2 to R G B. */
KRO_API Status kroiYCCToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Bytes Y C1 C2 and an ignored fourth to R G B and a fourth that is kept. */
KRO_API Status kroiYCCToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* Unsigned words Y C1 C2 to R G B. */
KRO_API Status kroiYCCToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Unsigned words Y C1 C2 and an ignored fourth to R G B and a fourth that is kept. */
KRO_API Status kroiYCCToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* Signed words Y C1 C2 to R G B. */
KRO_API Status kroiYCCToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Signed words Y C1 C2 and an ignored fourth to R G B and a fourth that is kept. */
KRO_API Status kroiYCCToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* Floats Y C1 C2 to R G B. */
KRO_API Status kroiYCCToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* Floats Y C1 C2 and an ignored fourth to R G B and a fourth that is kept. */
KRO_API Status kroiYCCToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);

/* ---- YCoCg of 8-bit pixels ----
 * Between pixels and the planes Y, Co, Cg, which share one step. Steps are used as they are.
 *
 *   plain   Y = (R + 2G + B) / 4, Co = (R - B) / 2, Cg = (2G - R - B) / 4, rounded; a sample may come back off by one
 *   Rev     Y as above to within one, Co and Cg twice as large; every pixel comes back exactly
 *
 * Y is 0..255. In 16-bit planes Co and Cg are -127..128, or -255..255 for Rev. In 8-bit planes they have 128 added, and
 * are 1..255. The way back wraps at 16 bits, and then limits to 0..255. It tests no size: without pixels it returns
 * StatusOk. */

/* Bytes R G B to 8-bit planes. */
KRO_API Status kroiRGBToYCoCg_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep,
                                       ImageSize roiSize);
/* 8-bit planes to bytes R G B. */
KRO_API Status kroiYCoCgToRGB_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize);
/* Bytes B G R to 16-bit planes. */
KRO_API Status kroiBGRToYCoCg_8u16s_C3P3R(const uint8_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                          ImageSize roiSize);
/* Bytes B G R X to 16-bit planes. */
KRO_API Status kroiBGRToYCoCg_8u16s_C4P3R(const uint8_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                          ImageSize roiSize);
/* 16-bit planes to bytes B G R. */
KRO_API Status kroiYCoCgToBGR_16s8u_P3C3R(const int16_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize);
/* 16-bit planes to bytes B G R A. */
KRO_API Status kroiYCoCgToBGR_16s8u_P3C4R(const int16_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize, uint8_t alphaValue);
/* Bytes B G R to 16-bit planes, reversible. */
KRO_API Status kroiBGRToYCoCg_Rev_8u16s_C3P3R(const uint8_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                              ImageSize roiSize);
/* Bytes B G R X to 16-bit planes, reversible. */
KRO_API Status kroiBGRToYCoCg_Rev_8u16s_C4P3R(const uint8_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                              ImageSize roiSize);
/* 16-bit planes to bytes B G R, reversible. */
KRO_API Status kroiYCoCgToBGR_Rev_16s8u_P3C3R(const int16_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                              ImageSize roiSize);
/* 16-bit planes to bytes B G R A, reversible. */
KRO_API Status kroiYCoCgToBGR_Rev_16s8u_P3C4R(const int16_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                              ImageSize roiSize, uint8_t alphaValue);

/* ---- YCoCg of signed 16-bit pixels ----
 * The same two transforms, with steps used as they are. Y is -32768..32767. Co and Cg are within -32767..32768, or
 * -65535..65535 for Rev, which 32-bit planes hold exactly.
 *
 * In 16-bit planes a plain chroma of 32768 becomes 32767, but -32768 in the last width % 4 columns. Rev wraps at every
 * step there, and still gives every pixel back. The way back never saturates: it stores the low 16 bits of each result.
 *
 * The forms with 32-bit planes write past the cache in rows that start at multiples of 16 bytes on both sides, when the
 * width is a multiple of 8. A form that tests no size returns StatusOk for a region without pixels. */

/* Signed words B G R to 16-bit planes. */
KRO_API Status kroiSBGRToYCoCg_16s_C3P3R(const int16_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                         ImageSize roiSize);
/* Signed words B G R X to 16-bit planes. */
KRO_API Status kroiSBGRToYCoCg_16s_C4P3R(const int16_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                         ImageSize roiSize);
/* 16-bit planes to signed words B G R. Tests no size. */
KRO_API Status kroiYCoCgToSBGR_16s_P3C3R(const int16_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                         ImageSize roiSize);
/* 16-bit planes to signed words B G R A. */
KRO_API Status kroiYCoCgToSBGR_16s_P3C4R(const int16_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                         ImageSize roiSize, int16_t alphaValue);
/* Signed words B G R to 16-bit planes, reversible. Tests no size. */
KRO_API Status kroiSBGRToYCoCg_Rev_16s_C3P3R(const int16_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                             ImageSize roiSize);
/* Signed words B G R X to 16-bit planes, reversible. Tests no size. */
KRO_API Status kroiSBGRToYCoCg_Rev_16s_C4P3R(const int16_t* src, int srcStep, int16_t* const dst[3], int dstStep,
                                             ImageSize roiSize);
/* 16-bit planes to signed words B G R, reversible. Tests no size. */
KRO_API Status kroiYCoCgToSBGR_Rev_16s_P3C3R(const int16_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                             ImageSize roiSize);
/* 16-bit planes to signed words B G R A, reversible. Tests no size. */
KRO_API Status kroiYCoCgToSBGR_Rev_16s_P3C4R(const int16_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                             ImageSize roiSize, int16_t alphaValue);
/* Signed words B G R to 32-bit planes. */
KRO_API Status kroiSBGRToYCoCg_16s32s_C3P3R(const int16_t* src, int srcStep, int32_t* const dst[3], int dstStep,
                                            ImageSize roiSize);
/* Signed words B G R X to 32-bit planes. Tests no size. */
KRO_API Status kroiSBGRToYCoCg_16s32s_C4P3R(const int16_t* src, int srcStep, int32_t* const dst[3], int dstStep,
                                            ImageSize roiSize);
/* 32-bit planes to signed words B G R. */
KRO_API Status kroiYCoCgToSBGR_32s16s_P3C3R(const int32_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                            ImageSize roiSize);
/* 32-bit planes to signed words B G R A. */
KRO_API Status kroiYCoCgToSBGR_32s16s_P3C4R(const int32_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                            ImageSize roiSize, int16_t alphaValue);
/* Signed words B G R to 32-bit planes, reversible. */
KRO_API Status kroiSBGRToYCoCg_Rev_16s32s_C3P3R(const int16_t* src, int srcStep, int32_t* const dst[3], int dstStep,
                                                ImageSize roiSize);
/* Signed words B G R X to 32-bit planes, reversible. Tests no size. */
KRO_API Status kroiSBGRToYCoCg_Rev_16s32s_C4P3R(const int16_t* src, int srcStep, int32_t* const dst[3], int dstStep,
                                                ImageSize roiSize);
/* 32-bit planes to signed words B G R, reversible. Tests no size. */
KRO_API Status kroiYCoCgToSBGR_Rev_32s16s_P3C3R(const int32_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                                ImageSize roiSize);
/* 32-bit planes to signed words B G R A, reversible. Tests no size. */
KRO_API Status kroiYCoCgToSBGR_Rev_32s16s_P3C4R(const int32_t* const src[3], int srcStep, int16_t* dst, int dstStep,
                                                ImageSize roiSize, int16_t alphaValue);

/* ---- LUV and Lab ----
 * CIE 1976 L*u*v* and L*a*b*, to and from linear RGB with the BT.709 primaries and the D65 white: no transfer function
 * is applied or removed. From 1 x 1, any size. Returns StatusOk, StatusNullPointer or StatusBadSize. The destination
 * may be the source itself where both have the same sample type. X is a sample that is ignored in a source and kept in
 * a destination. */

/* LUV.
 *
 *         R, G, B     L              u                         v
 *   32f   0..1        0..100         about -84..176            about -135..108
 *   8u    0..255      L x 2.55       (u + 134) x 255 / 354     (v + 140) x 255 / 262
 *   16u   0..65535    L x 655.35     (u + 134) x 65535 / 354   (v + 140) x 65535 / 262
 *   16s   as 16u, less 32768
 *
 * Steps are rounded down to whole samples, except from float RGB and BGR. The last bits follow the processor's
 * reciprocal estimate, except in the 8-bit forms to LUV, the float forms from LUV and kroiLUVToBGR_8u_C3R. */

/* R G B to L u v. L is truncated, u and v are rounded. */
KRO_API Status kroiRGBToLUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* R G B X to L u v X, likewise. */
KRO_API Status kroiRGBToLUV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* B G R to L u v, likewise. */
KRO_API Status kroiBGRToLUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* R G B to L u v. L is truncated, so that white gives 65534, but rounded in the last width % 4 columns. */
KRO_API Status kroiRGBToLUV_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* R G B X to L u v X. L is truncated, and in the last width % 4 columns so are u and v. */
KRO_API Status kroiRGBToLUV_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* R G B to L u v. L is truncated, but rounded in the last width % 4 columns. */
KRO_API Status kroiRGBToLUV_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* R G B X to L u v X, likewise. */
KRO_API Status kroiRGBToLUV_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* R G B to L u v. Nothing is clamped: colours brighter than white give L above 100. */
KRO_API Status kroiRGBToLUV_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* R G B X to L u v X, likewise. */
KRO_API Status kroiRGBToLUV_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* B G R to L u v, likewise. */
KRO_API Status kroiBGRToLUV_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);

/* L u v to R G B, saturated. Truncates, but rounds in the last width % 8 columns. */
KRO_API Status kroiLUVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* L u v X to R G B X, saturated. Truncates, but rounds in the last width % 4 columns. */
KRO_API Status kroiLUVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* L u v to B G R, rounded and saturated. */
KRO_API Status kroiLUVToBGR_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* L u v to R G B, saturated. Truncates, but rounds in the last width % 4 columns. Outside those, L = 0 with a
 * u and v far from neutral is not quite black. */
KRO_API Status kroiLUVToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* L u v X to R G B X, likewise. */
KRO_API Status kroiLUVToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* L u v to R G B, likewise, but here L = 0 may be much further from black. */
KRO_API Status kroiLUVToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* L u v X to R G B X, as the 16u form. */
KRO_API Status kroiLUVToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize);
/* L u v to R G B, clamped to 0..1. An L below 0.00009, or NaN, gives black. */
KRO_API Status kroiLUVToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* L u v X to R G B X, likewise. */
KRO_API Status kroiLUVToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* L u v to B G R, likewise. */
KRO_API Status kroiLUVToBGR_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);

/* Lab.
 *
 *              R, G, B   L            a                 b
 *   32f, 64f   0..1      0..100       about -87..99     about -108..95
 *   8u         0..255    L x 2.55     a + 128           b + 128
 *   16u                  L x 655.35   (a + 128) x 255   (b + 128) x 255
 *
 * Steps count bytes exactly. The way to Lab takes its cube roots as the math library's pow gives them. The way back has
 * no linear segment for dark colours, so it does not quite undo the way there: black returns as 0.0026, or 1 of 255. */

/* R G B to L a b, rounded. */
KRO_API Status kroiRGBToLab_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* B G R to L a b, rounded. */
KRO_API Status kroiBGRToLab_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* 8-bit B G R to 16-bit L a b, truncated. */
KRO_API Status kroiBGRToLab_8u16u_C3R(const uint8_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize);
/* R G B to L a b. The CIE X, Y and Z on the way are each capped at the white's, so L is at most 100. */
KRO_API Status kroiRGBToLab_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* B G R to L a b, likewise. */
KRO_API Status kroiBGRToLab_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);

/* L a b to R G B, rounded and saturated. */
KRO_API Status kroiLabToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* L a b to B G R, rounded and saturated. */
KRO_API Status kroiLabToBGR_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* 16-bit L a b to 8-bit B G R, truncated and saturated. */
KRO_API Status kroiLabToBGR_16u8u_C3R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize);
/* L a b to R G B, not clamped. The last bit may differ in the last width % 4 columns. */
KRO_API Status kroiLabToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);
/* L a b to B G R, likewise. */
KRO_API Status kroiLabToBGR_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize);

/* Planar Lab. Each plane has its own step. Planes may overlap: pixels are converted one after another. */

/* Planes R, G, B to planes L, a, b, capped as in kroiRGBToLab_32f_C3R. */
KRO_API Status kroiRGBToLab_32f_P3R(const float* const src[3], const int srcStep[3], float* const dst[3],
                                    const int dstStep[3], ImageSize roiSize);
/* The same with 64-bit steps and size. */
KRO_API Status kroiRGBToLab_32f_P3R_L(const float* const src[3], const int64_t srcStep[3], float* const dst[3],
                                      const int64_t dstStep[3], ImageSizeL roiSize);
/* Planes R, G, B to planes L, a, b in double precision, capped as in kroiRGBToLab_32f_C3R. */
KRO_API Status kroiRGBToLab_64f_P3R(const double* const src[3], const int srcStep[3], double* const dst[3],
                                    const int dstStep[3], ImageSize roiSize);
/* The same with 64-bit steps and size. */
KRO_API Status kroiRGBToLab_64f_P3R_L(const double* const src[3], const int64_t srcStep[3], double* const dst[3],
                                      const int64_t dstStep[3], ImageSizeL roiSize);

/* Planes L, a, b to planes R, G, B, not clamped. */
KRO_API Status kroiLabToRGB_32f_P3R(const float* const src[3], const int srcStep[3], float* const dst[3],
                                    const int dstStep[3], ImageSize roiSize);
/* The same with 64-bit steps and size. */
KRO_API Status kroiLabToRGB_32f_P3R_L(const float* const src[3], const int64_t srcStep[3], float* const dst[3],
                                      const int64_t dstStep[3], ImageSizeL roiSize);
/* Planes L, a, b to planes R, G, B in double precision, not clamped. */
KRO_API Status kroiLabToRGB_64f_P3R(const double* const src[3], const int srcStep[3], double* const dst[3],
                                    const int dstStep[3], ImageSize roiSize);
/* The same with 64-bit steps and size. */
KRO_API Status kroiLabToRGB_64f_P3R_L(const double* const src[3], const int64_t srcStep[3], double* const dst[3],
                                      const int64_t dstStep[3], ImageSizeL roiSize);

#endif
