// When a conversion writes past the cache. Each export has its own estimate of its size, and its own threshold.
#pragma once

#include "resample/layouts.h"

namespace kroqw::resample {

struct NeverStreams {
  static bool Applies(const auto& /*src*/, const auto& /*dst*/, ImageSize /*region*/) { return false; }
};

// The copy of the luma plane, at any alignment.
template <int64_t kPixels>
struct StreamsLumaFrom {
  static bool Applies(const auto& /*src*/, const auto& /*dst*/, ImageSize region) {
    return int64_t{region.width} * region.height >= kPixels;
  }
};

using StreamsLumaEarly = StreamsLumaFrom<348603>;
using StreamsLumaAboveHalfMegabyte = StreamsLumaFrom<512 * 1024 + 1>;
using StreamsLumaAboveMegabyte = StreamsLumaFrom<1024 * 1024 + 1>;

// A packed destination, when the rows of both images span more than 512 KB.
struct StreamsPackedRows {
  static bool Applies(const auto& src, const auto& dst, ImageSize region) {
    return HasAlignedRows(dst) && (src.SumOfSteps() + dst.SumOfSteps()) * region.height > 512 * 1024;
  }
};

// Both planes of a 4:1:1 destination, when they and the packed source hold more than 1.5 MB.
struct StreamsBothPlanes {
  static bool Applies(const auto& /*src*/, const auto& dst, ImageSize region) {
    const int64_t rowBytes = int64_t{region.width} * 7 / 2;
    return HasAlignedRows(dst.luma) && HasAlignedRows(dst.chroma) && rowBytes * region.height > 1536 * 1024;
  }
};

}  // namespace kroqw::resample
