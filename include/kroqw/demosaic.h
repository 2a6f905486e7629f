/* Bayer images to colour. */
#ifndef KROQW_DEMOSAIC_H
#define KROQW_DEMOSAIC_H

#include "types.h"

/* The colours of the 2 x 2 cell at image pixel (0, 0), top row first. */
typedef int32_t BayerGrid;

enum { BayerBGGR = 0, BayerRGGB = 1, BayerGBRG = 2, BayerGRBG = 3 };

/* ---- Bilinear and VNG ---- */

/* (end of Bilinear and VNG) */

/* ---- AHD ---- */

/* (end of AHD) */

#endif
