// What lies where in the caller's work buffer: from its first whole cache line on, any noise tables, then any error
// rows.
#pragma once

#include <cstdint>

#include "dither/noise.h"
#include "kroqw/dither.h"

namespace kroqw::dither {

class WorkBuffer {
 public:
  WorkBuffer(uint8_t* bytes) : bytes_(bytes) {}

  // Callers may have these sizes built in, so they stay as they are, though a little less would do.
  static constexpr int64_t Size(int64_t width, int noiseLevel, DitherType ditherType) {
    if (ditherType == DitherNone) return 0;
    int64_t bytes = noiseLevel > 0 ? kNoiseBytes : 0;
    if (ditherType == DitherFloydSteinberg) bytes += 2 * (width + 2) * kErrorBytes;
    if (ditherType == DitherJarvisJudiceNinke || ditherType == DitherStucki) bytes += 3 * (width + 4) * kErrorBytes;
    return bytes > 0 ? bytes + kAlignment : 0;
  }

  ReduceBitsNoiseTables& Noise() const { return *reinterpret_cast<ReduceBitsNoiseTables*>(Base()); }

  template <class Error>
  Error* ErrorRows(int noiseLevel) const {
    static_assert(sizeof(Error) == kErrorBytes);
    return reinterpret_cast<Error*>(Base() + (noiseLevel > 0 ? kNoiseBytes : 0));
  }

 private:
  static constexpr int kAlignment = 64, kNoiseBytes = 6272, kErrorBytes = 4;
  static_assert(sizeof(ReduceBitsNoiseTables) <= kNoiseBytes);

  uint8_t* Base() const { return bytes_ + BytesToAlignment<kAlignment>(bytes_); }

  uint8_t* bytes_;
};

}  // namespace kroqw::dither
