// When a conversion writes past the cache. Each export has its own estimate of its size, and its own threshold; the
// policy is frame/streaming.h's.
#pragma once

#include "frame/streaming.h"
#include "resample/layouts.h"

namespace kroqw::resample {

struct NeverStreams {
  static bool Applies(const auto& /*src*/, const auto& /*dst*/, ImageSize /*region*/) { return false; }
};

// The copy of the luma plane, at any alignment, from kPixels of the converted region on.
template <int64_t kPixels>
struct StreamsLumaFrom {
  static bool Applies(const auto& /*src*/, const auto& /*dst*/, ImageSize region) {
    return StreamsFrom<kPixels>::Applies(int64_t{region.width} * region.height);
  }
};

// The fixed thresholds of the luma copies, in pixels: 348603 for four conversions between planar layouts (4:1:1 to
// 4:1:1, 4:2:0 and 4:2:2, and 4:2:2 to 4:2:0), one more than 512 Ki for 4:2:2 planes to 4:1:1 planes, and one more
// than 1 Mi for the conversions whose luma goes through the plane copy alone.
using StreamsLumaEarly = StreamsLumaFrom<348603>;
using StreamsLumaAboveHalfMegabyte = StreamsLumaFrom<512 * 1024 + 1>;
using StreamsLumaAboveMegabyte = StreamsLumaFrom<1024 * 1024 + 1>;

// A packed destination with aligned rows, when the rows of both images span more than 512 KB: the sum of all steps
// of a row times the height.
struct StreamsPackedRows {
  static bool Applies(const auto& src, const auto& dst, ImageSize region) {
    const int64_t bytes = (src.SumOfSteps() + dst.SumOfSteps()) * region.height;
    return StreamsFrom<512 * 1024 + 1>::Applies(bytes, HasAlignedRows(dst));
  }
};

// Both planes of a 4:1:1 destination with aligned rows, when they and the packed source hold more than 1.5 MB: a row
// of w pixels is 2 w bytes read, w of luma and w / 2 of chroma written.
struct StreamsBothPlanes {
  static bool Applies(const auto& /*src*/, const auto& dst, ImageSize region) {
    const int64_t rowBytes = int64_t{region.width} * 7 / 2;
    return StreamsFrom<1536 * 1024 + 1>::Applies(rowBytes * region.height,
                                                 HasAlignedRows(dst.luma) && HasAlignedRows(dst.chroma));
  }
};

}  // namespace kroqw::resample
