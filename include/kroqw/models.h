/* RGB to and from other colour models. */
#ifndef KROQW_MODELS_H
#define KROQW_MODELS_H

#include "types.h"

/* ---- HLS and HSV ---- */

/* (end of HLS and HSV) */

/* ---- Grey, XYZ, PhotoYCC and YCoCg ---- */

/* (end of Grey, XYZ, PhotoYCC and YCoCg) */

/* ---- LUV and Lab ---- */

/* (end of LUV and Lab) */

#endif
