/* Bayer images to colour. */
#ifndef KROQW_DEMOSAIC_H
#define KROQW_DEMOSAIC_H

#include "types.h"

/* The colours of the 2 x 2 cell at image pixel (0, 0), top row first. */
typedef int32_t BayerGrid;

enum { BayerBGGR = 0, BayerRGGB = 1, BayerGBRG = 2, BayerGRBG = 3 };

/* ---- Bilinear and VNG ---- */

/* (end of Bilinear and VNG) */

/* ---- AHD ----
 * Adaptive homogeneity-directed interpolation: each pixel is made twice, with green interpolated along its row and
 * along its column, and the candidate that agrees better with its neighbours is kept. A tie goes the way of the pixel
 * to the left, so where the two are equally good the result depends on where the region starts and ends.
 *
 * `src` addresses pixel (0, 0) of the whole image, which is `srcSize` large and at least 5 x 5. Pixels up to five
 * beyond `srcRoi` are read; beyond its edges the image is mirrored. A negative x or y of the region is raised to 0,
 * which moves the region without shrinking it, and the region is then cut at the right and bottom edges. `dst`
 * addresses the pixel that receives the top left of what remains. Source, destination and buffer must not overlap.
 *
 * `buffer` is scratch memory for one call at a time: 30 rows, `bufferStep` bytes apart, each of at least
 * (the remaining width + 6) samples.
 *
 * Returns, in this order: StatusNullPointer for an image, StatusBadSize, StatusBadArgument for the grid, StatusOk if
 * nothing remains of the region, StatusNullPointer for the buffer, StatusBadStep if its step is too small, StatusOk. */

/* One byte a pixel to bytes R G B. */
KRO_API Status kroiDemosaicAHD_8u_C1C3R(const uint8_t* src, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                        uint8_t* dst, int dstStep, BayerGrid grid, uint8_t* buffer, int bufferStep);
/* One 16-bit sample a pixel to samples R G B. All 16 bits may be used. */
KRO_API Status kroiDemosaicAHD_16u_C1C3R(const uint16_t* src, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                         uint16_t* dst, int dstStep, BayerGrid grid, uint16_t* buffer, int bufferStep);

#endif
