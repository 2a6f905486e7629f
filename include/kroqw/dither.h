/* Bit-depth reduction, with or without dithering. */
#ifndef KROQW_DITHER_H
#define KROQW_DITHER_H

#include "types.h"

#endif
