/* Conversions between chroma samplings and layouts. */
#ifndef KROQW_RESAMPLE_H
#define KROQW_RESAMPLE_H

#include "types.h"

#endif
