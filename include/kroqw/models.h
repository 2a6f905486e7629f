/* RGB to and from other colour models. */
#ifndef KROQW_MODELS_H
#define KROQW_MODELS_H

#include "types.h"

#endif
