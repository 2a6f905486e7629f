/* Bayer images to colour. */
#ifndef KROQW_DEMOSAIC_H
#define KROQW_DEMOSAIC_H

#include "types.h"

#endif
