/* Bayer images to colour.
 *
 * A Bayer image has one sample a pixel, whose colour `grid` gives. These operations read a pixel's neighbours, so they
 * take the whole image and a region of it:
 *
 *   pSrc, srcSize  pixel (0, 0) of the image, not of the region, and the image's size
 *   srcRoi         the region to make, in image coordinates
 *   pDst           the pixel that receives the region's top-left pixel
 *
 * Samples around the region are read, but none outside the image. A region with no pixel in the image returns StatusOk.
 */
#ifndef KROQW_DEMOSAIC_H
#define KROQW_DEMOSAIC_H

#include "types.h"

/* The colours of the 2 x 2 cell at image pixel (0, 0), top row first. */
typedef int32_t BayerGrid;

enum { BayerBGGR = 0, BayerRGGB = 1, BayerGBRG = 2, BayerGRBG = 3 };

/* ---- Bilinear ----
 * The fastest method. A missing colour is the mean of its nearest samples, with halves rounded up. Green is taken along
 * the row or the column, whichever changes less, except within two pixels of the image's edges, where it is the mean of
 * both and the image is mirrored. A pixel's result does not depend on the region, so an image may be made in tiles.
 *
 * Images from 2 x 2, any size. Pixels of the region that lie outside the image keep their place in `pDst` and are not
 * written. `reserved` is ignored. Returns StatusOk or, in this order, StatusNullPointer, StatusBadSize for `srcSize`,
 * or StatusBadArgument for `grid`. */

/* To bytes R G B. */
KRO_API Status kroiCFAToRGB_8u_C1C3R(const uint8_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                     uint8_t* pDst, int dstStep, BayerGrid grid, int reserved);
/* To samples R G B. An odd step acts as the even step below it. */
KRO_API Status kroiCFAToRGB_16u_C1C3R(const uint16_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                      uint16_t* pDst, int dstStep, BayerGrid grid, int reserved);

/* ---- Variable number of gradients ----
 * A missing colour is the pixel's own sample plus the mean colour difference in those of eight directions in which its
 * 5 x 5 neighbourhood changes least. `scale` is null, or three factors for blue, green and red. They are applied before
 * results are limited to the sample range; products are rounded to nearest, ties to even, and NaN gives 0.
 *
 * The fourth channel is kept, as in an AC4 destination. A pixel within two of the image's edges repeats the nearest one
 * that is not. If the region holds that pixel, it is copied with its fourth channel. The other three channels do not
 * depend on the region, so an image may be made in tiles.
 *
 * Images from 5 x 5, any size. Pixels of the region that lie outside the image keep their place in `pDst` and are not
 * written. Returns StatusOk or, in this order, StatusNullPointer, StatusSizeTooLarge for a width or height above
 * 2147483647, StatusBadSize for `srcSize`, or StatusBadArgument for `grid`. */

/* To bytes B G R and a fourth. */
KRO_API Status kroiCFAToBGRA_VNG_8u_C1C4R(const uint8_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                          const float scale[3], uint8_t* pDst, int dstStep, BayerGrid grid);
/* The same with 64-bit geometry. */
KRO_API Status kroiCFAToBGRA_VNG_8u_C1C4R_L(const uint8_t* pSrc, ImageRectL srcRoi, ImageSizeL srcSize, int64_t srcStep,
                                            const float scale[3], uint8_t* pDst, int64_t dstStep, BayerGrid grid);
/* To samples B G R and a fourth. */
KRO_API Status kroiCFAToBGRA_VNG_16u_C1C4R(const uint16_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                           const float scale[3], uint16_t* pDst, int dstStep, BayerGrid grid);
/* The same with 64-bit geometry. */
KRO_API Status kroiCFAToBGRA_VNG_16u_C1C4R_L(const uint16_t* pSrc, ImageRectL srcRoi, ImageSizeL srcSize,
                                             int64_t srcStep, const float scale[3], uint16_t* pDst, int64_t dstStep,
                                             BayerGrid grid);

/* ---- AHD ----
 * Adaptive homogeneity-directed interpolation: each pixel is made twice, with green interpolated along its row and
 * along its column, and the candidate that agrees better with its neighbours is kept. A tie goes the way of the pixel
 * to the left, so where the two are equally good the result depends on where the region starts and ends.
 *
 * `pSrc` addresses pixel (0, 0) of the whole image, which is `srcSize` large and at least 5 x 5. Pixels up to five
 * beyond `srcRoi` are read; beyond its edges the image is mirrored. A negative x or y of the region is raised to 0,
 * which moves the region without shrinking it, and the region is then cut at the right and bottom edges. `pDst`
 * addresses the pixel that receives the top left of what remains. Source, destination and buffer must not overlap.
 *
 * `pBuffer` is scratch memory for one call at a time: 30 rows, `bufferStep` bytes apart, each of at least
 * (the remaining width + 6) samples.
 *
 * Returns, in this order: StatusNullPointer for an image, StatusBadSize, StatusBadArgument for the grid, StatusOk if
 * nothing remains of the region, StatusNullPointer for the buffer, StatusBadStep if its step is too small, StatusOk. */

/* One byte a pixel to bytes R G B. */
KRO_API Status kroiDemosaicAHD_8u_C1C3R(const uint8_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                        uint8_t* pDst, int dstStep, BayerGrid grid, uint8_t* pBuffer, int bufferStep);
/* One 16-bit sample a pixel to samples R G B. All 16 bits may be used. */
KRO_API Status kroiDemosaicAHD_16u_C1C3R(const uint16_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                         uint16_t* pDst, int dstStep, BayerGrid grid, uint16_t* pBuffer,
                                         int bufferStep);

#endif
