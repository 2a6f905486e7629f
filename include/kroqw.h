/* kroQW: colour, sampling and layout conversions of images, for x86-64 processors with SSE3.
 *
 * Unless its own comment says otherwise, every image operation follows these rules.
 *
 * - The caller owns all memory. A call allocates nothing and keeps nothing, and any number of threads may call at once
 *   on different destinations.
 * - `src` and `dst` address the top-left pixel of the region, and `roiSize` is its size in pixels. They need no
 *   particular alignment. A planar side is an array of plane pointers.
 * - A step is the distance in bytes from one row's start to the next. It is not checked; a negative step walks upward.
 * - No byte outside the rows of the region is read or written. Source and destination must not overlap.
 * - An AC4 destination keeps the value of its fourth channel, but may rewrite it: no other thread may write it during
 *   the call.
 * - A null pointer, plane pointer or step array returns StatusNullPointer. A width or height below the operation's
 *   smallest size returns StatusBadSize. An error is returned before anything is written.
 * - Results are exact and repeatable. Some operations round the last few columns of a row differently from the rest,
 *   so equal pixels may give results that differ by one.
 */
#ifndef KROQW_H
#define KROQW_H

#include "kroqw/decode.h"
#include "kroqw/demosaic.h"
#include "kroqw/dither.h"
#include "kroqw/encode.h"
#include "kroqw/models.h"
#include "kroqw/resample.h"
#include "kroqw/transforms.h"
#include "kroqw/types.h"
#include "kroqw/version.h"

#endif
