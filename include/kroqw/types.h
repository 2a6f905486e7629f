/* The statuses and geometry types that all operations share. */
#ifndef KROQW_TYPES_H
#define KROQW_TYPES_H

#include <stdint.h>

#ifdef __cplusplus
#define KRO_API extern "C" __attribute__((visibility("default")))
#else
#define KRO_API __attribute__((visibility("default")))
#endif

/* Zero is success. A negative status is an error, and nothing was written. A positive status is a warning. */
typedef int32_t Status;

enum {
  StatusOk = 0,

  StatusBadArgument = -5,       /* an enumerated argument is out of range */
  StatusBadSize = -6,           /* a size is below the minimum, or not the multiple that the operation needs */
  StatusNullPointer = -8,       /* a required pointer is null */
  StatusBadStep = -16,          /* a row step is too small, in the operations that check steps */
  StatusBadChannelLayout = -47, /* a layout code is none of C1, C3, C4 and AC4 */
  StatusBadRange = -49,         /* the upper bound of a value range is not above the lower */
  StatusBadDitherLevels = -54,  /* a level count is below 2, or above what the destination type holds */
  StatusBadNoiseLevel = -55,    /* a noise level is outside 0..100 */
  StatusBadDitherType = -224,   /* a dither type is unknown, or not offered for this destination */
  StatusSizeTooLarge = -232,    /* a size does not fit 32 bits */

  StatusNegativeLevelWarning = 1, /* tone mapping found a negative reference level and wrote nothing */
  StatusSingularityWarning = 18,  /* zero to a negative power; internal, no export returns it */
  StatusDomainWarning = 19,       /* a power outside its domain; internal, no export returns it */
  StatusOddSize = 35              /* whole chroma blocks were converted; the last columns or rows were left alone */
};

/* The size of a region or image, in pixels. */
typedef struct ImageSize {
  int32_t width;
  int32_t height;
} ImageSize;

/* A region inside a larger image, in pixels. */
typedef struct ImageRect {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
} ImageRect;

/* ImageSize for the operations whose names end in _L. */
typedef struct ImageSizeL {
  int64_t width;
  int64_t height;
} ImageSizeL;

/* ImageRect for the operations whose names end in _L. */
typedef struct ImageRectL {
  int64_t x;
  int64_t y;
  int64_t width;
  int64_t height;
} ImageRectL;

#endif
