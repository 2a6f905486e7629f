/*
 * Fills a region with one byte, using streaming stores when the region is large enough to outgrow
 * the cache. The area decides this once for all rows. A region without gaps is then filled as a
 * single run, and any other row by row.
 */
#include "transforms/fill_plane.h"

#include <cstring>

#include "frame/streaming.h"
#include "transforms/max_cache_size.h"

namespace kroqw::transforms {
namespace {

// Regions of over 512 KB that are at least as large as the largest cache.
using StreamsFills = StreamsFrom<512 * 1024 + 1>;

bool ExceedsCache(int64_t bytes, CpuidFunction cpuid) {
  return StreamsFills::Applies(bytes, true, [&]() -> std::optional<int64_t> {
    int32_t cacheSize = 0;
    if (kroGetMaxCacheSizeB(&cacheSize, cpuid) != 0) return std::nullopt;
    return cacheSize;
  });
}

void FillRowBytes(uint8_t value, uint8_t* row, ptrdiff_t length, bool streaming) {
  ptrdiff_t x = 0;
  // Streaming stores need aligned addresses. The minimum of 64 bytes leaves room for the up to 15
  // that are set before the first one.
  if (streaming && length >= 4 * kVectorBytes) {
    x = BytesToAlignment(row);
    std::memset(row, value, x);
    for (; x <= length - kVectorBytes; x += kVectorBytes) StoreStreaming(row + x, Splat<U8x16>(value));
  }
  std::memset(row + x, value, length - x);
}

}  // namespace

void FillPlane8u(uint8_t value, Plane<uint8_t> dst, ImageSize size, CpuidFunction cpuid) {
  const int64_t bytes = int64_t{size.width} * size.height;
  const bool streaming = ExceedsCache(bytes, cpuid);
  if (dst.step == size.width) {
    FillRowBytes(value, dst.origin, bytes, streaming);
  } else {
    for (ptrdiff_t y = 0; y < size.height; ++y) FillRowBytes(value, dst.Row(y), size.width, streaming);
  }
  // Streaming stores are weakly ordered; the fence keeps later stores from becoming visible before
  // them.
  if (streaming) StoreFence();
}

}  // namespace kroqw::transforms
