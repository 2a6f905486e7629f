/* Gamma, colour twists, tone mapping and 12-bit packing. */
#ifndef KROQW_TRANSFORMS_H
#define KROQW_TRANSFORMS_H

#include "types.h"

#endif
