/* Bit-depth reduction, with or without dithering. */
#ifndef KROQW_DITHER_H
#define KROQW_DITHER_H

#include "types.h"

/* How a sample that lies between two levels is given one of them. */
typedef int32_t DitherType;

enum {
  DitherNone = 0,              /* the nearer one */
  DitherFloydSteinberg = 1,    /* error diffusion to four neighbours */
  DitherJarvisJudiceNinke = 2, /* error diffusion to twelve neighbours, in 48ths */
  DitherStucki = 3,            /* error diffusion to twelve neighbours, in 42nds */
  DitherBayer = 4              /* ordered, by a 4 x 4 matrix that starts at the region's first pixel */
};

/* The layout in the name of a reduction, for the query below. */
typedef int32_t ChannelLayout;

enum { ChannelLayoutC1 = 1, ChannelLayoutC3 = 3, ChannelLayoutC4 = 4, ChannelLayoutAC4 = 9 };

/* Sets `*bufferSize` to the bytes of work buffer that a reduction with these arguments needs, which is 0 for DitherNone
 * and for DitherBayer without noise. The height is ignored. Returns the first that applies of StatusNullPointer,
 * StatusBadSize, StatusBadChannelLayout, StatusBadNoiseLevel, StatusBadDitherType, StatusSizeTooLarge and StatusOk. */
KRO_API Status kroiReduceBitsGetBufferSize(ChannelLayout layout, ImageSize roiSize, int noiseLevel,
                                           DitherType ditherType, int* bufferSize);

/* ---- Fewer levels ----
 * Each sample becomes one of `levels` equally spaced values that span the destination type: 2..256 of them in 8 bits,
 * 2..65536 in 16. Levels are computed in single precision and mostly truncated, so one may lie a code below its exact
 * value. Float samples beyond 0..1 saturate, and NaN gives the lowest code.
 *
 * `noiseLevel`, 0..100, moves each pixel's threshold by up to that percentage of the distance between two levels. The
 * noise is the same in every call and every channel. DitherNone has none.
 *
 * `workBuffer` may have any alignment and contents, and serves one call at a time. It may be null where the query gives
 * 0. Where both sides have one type, `dst` may be `src` with the same step.
 *
 * Error diffusion runs left to right, one channel after another; the errors of a channel's last rows pass into the
 * first rows of the next. It rounds steps down to whole samples, as does DitherBayer in all layouts but C4.
 *
 * From 1 x 1, any size. Returns the first that applies of StatusNullPointer for an image, StatusBadSize,
 * StatusBadNoiseLevel, StatusBadDitherLevels, StatusBadDitherType, StatusNullPointer for the buffer, and StatusOk. */

/* 0..255 to 0..255, one channel. */
KRO_API Status kroiReduceBits_8u_C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                     int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..255 to 0..255, three channels. */
KRO_API Status kroiReduceBits_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                     int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..255 to 0..255, four channels. */
KRO_API Status kroiReduceBits_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                     int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..255 to 0..255, three channels and a fourth that is kept. */
KRO_API Status kroiReduceBits_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                      int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);

/* 0..65535 to 0..65535, one channel. */
KRO_API Status kroiReduceBits_16u_C1R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                      int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..65535 to 0..65535, three channels. */
KRO_API Status kroiReduceBits_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                      int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..65535 to 0..65535, four channels. */
KRO_API Status kroiReduceBits_16u_C4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                      int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..65535 to 0..65535, three channels and a fourth that is kept. */
KRO_API Status kroiReduceBits_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                       int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);

/* -32768..32767 to -32768..32767, one channel. */
KRO_API Status kroiReduceBits_16s_C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                      int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* -32768..32767 to -32768..32767, three channels. */
KRO_API Status kroiReduceBits_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                      int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* -32768..32767 to -32768..32767, four channels. */
KRO_API Status kroiReduceBits_16s_C4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                      int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* -32768..32767 to -32768..32767, three channels and a fourth that is kept. */
KRO_API Status kroiReduceBits_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                       int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);

/* 0..65535 to 0..255, one channel. */
KRO_API Status kroiReduceBits_16u8u_C1R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                        int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..65535 to 0..255, three channels. */
KRO_API Status kroiReduceBits_16u8u_C3R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                        int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..65535 to 0..255, four channels. */
KRO_API Status kroiReduceBits_16u8u_C4R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                        int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..65535 to 0..255, three channels and a fourth that is kept. */
KRO_API Status kroiReduceBits_16u8u_AC4R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                         int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);

/* -32768..32767 to 0..255, one channel. */
KRO_API Status kroiReduceBits_16s8u_C1R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                        int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* -32768..32767 to 0..255, three channels. */
KRO_API Status kroiReduceBits_16s8u_C3R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                        int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* -32768..32767 to 0..255, four channels. */
KRO_API Status kroiReduceBits_16s8u_C4R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                        int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* -32768..32767 to 0..255, three channels and a fourth that is kept. */
KRO_API Status kroiReduceBits_16s8u_AC4R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                         int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);

/* 0..1 to 0..255, one channel. */
KRO_API Status kroiReduceBits_32f8u_C1R(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                        int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..1 to 0..255, three channels. */
KRO_API Status kroiReduceBits_32f8u_C3R(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                        int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..1 to 0..255, four channels. */
KRO_API Status kroiReduceBits_32f8u_C4R(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                        int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..1 to 0..255, three channels and a fourth that is kept. */
KRO_API Status kroiReduceBits_32f8u_AC4R(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                         int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);

/* 0..1 to 0..65535, one channel. */
KRO_API Status kroiReduceBits_32f16u_C1R(const float* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                         int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..1 to 0..65535, three channels. */
KRO_API Status kroiReduceBits_32f16u_C3R(const float* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                         int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..1 to 0..65535, four channels. */
KRO_API Status kroiReduceBits_32f16u_C4R(const float* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                         int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..1 to 0..65535, three channels and a fourth that is kept. */
KRO_API Status kroiReduceBits_32f16u_AC4R(const float* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                          int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);

/* 0..1 to -32768..32767, one channel. */
KRO_API Status kroiReduceBits_32f16s_C1R(const float* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                         int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..1 to -32768..32767, three channels. */
KRO_API Status kroiReduceBits_32f16s_C3R(const float* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                         int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..1 to -32768..32767, four channels. */
KRO_API Status kroiReduceBits_32f16s_C4R(const float* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                         int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);
/* 0..1 to -32768..32767, three channels and a fourth that is kept. */
KRO_API Status kroiReduceBits_32f16s_AC4R(const float* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                          int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer);

/* ---- One bit ---- */

/* Grey bytes to bits, the most significant of a byte first: 1 where the pixel is above `threshold`, as it stands
 * (DitherNone) or with the errors of its neighbours (DitherStucki). Each row starts `dstBitOffset` % 8 bits into its
 * first byte, and bits that hold no pixel are kept. The reserved arguments are ignored. Only DitherStucki needs
 * `workBuffer`, of the size that the query gives for it without noise.
 *
 * From 1 x 1, any size. Returns the first that applies of StatusNullPointer for an image, StatusBadSize (also for a
 * negative offset), StatusBadDitherType, StatusNullPointer for the buffer, and StatusOk. */
KRO_API Status kroiReduceBits_8u1u_C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, int dstBitOffset,
                                       ImageSize roiSize, int reserved1, int reserved2, DitherType ditherType,
                                       uint8_t threshold, uint8_t* workBuffer);

#endif
