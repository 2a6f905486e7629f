#include "resample/copy_plane.h"

#include <cstring>

#include "frame/simd/runs.h"

namespace kroqw::resample {
namespace {

// Up to here a call of the C library costs more than its wider moves gain.
constexpr size_t kLongestInlineCopy = 256;

void CopyRowBytes(const uint8_t* src, uint8_t* dst, size_t count, auto stores) {
  const SampleRow<const uint8_t> from = {src};
  const SampleRow<uint8_t> to = {dst};
  ForEachBlock<kCacheLine, 1>(0, count, [&](auto at) { to.Store(at, from.Load(at), stores); });
}

// Only whole cache lines are streamed: a line that also takes an ordinary store goes to memory twice.
void StreamRowBytes(const uint8_t* src, uint8_t* dst, size_t count) {
  const size_t head = std::min<size_t>(count, BytesToAlignment<kCacheLine>(dst));
  const size_t tail = (count - head) % kCacheLine;
  CopyRowBytes(src, dst, head, Cached{});
  CopyRowBytes(src + head, dst + head, count - head - tail, Streamed{});
  CopyRowBytes(src + count - tail, dst + count - tail, tail, Cached{});
}

}  // namespace

KROQW_FLATTEN void CopyPlane8u(Plane<const uint8_t> src, Plane<uint8_t> dst, ImageSize size, bool streams) {
  const bool isOneRun = src.step == size.width && dst.step == size.width;
  const ptrdiff_t rows = isOneRun ? 1 : size.height;
  const size_t count = isOneRun ? ptrdiff_t{size.width} * size.height : size.width;
  for (ptrdiff_t y = 0; y < rows; ++y) {
    if (streams) {
      StreamRowBytes(src.Row(y), dst.Row(y), count);
    } else if (count <= kLongestInlineCopy) {
      CopyRowBytes(src.Row(y), dst.Row(y), count, Cached{});
    } else {
      std::memmove(dst.Row(y), src.Row(y), count);
    }
  }
  if (streams) StoreFence();
}

}  // namespace kroqw::resample
