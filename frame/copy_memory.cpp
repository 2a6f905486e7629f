#include "frame/copy_memory.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "frame/cache_size.h"
#include "frame/simd/vector.h"
#include "frame/streaming.h"

namespace kroqw {
namespace {

// Blocks of 512 KB or more, past the head that aligns the destination, that are at least half the per-core cache.
// Blocks that are misaligned alike are never streamed.
using StreamsBlocks = StreamsFrom<512 * 1024>;

constexpr ptrdiff_t kChunk = 256 * 1024;
constexpr ptrdiff_t kTouchStride = 128;

// `dst` is aligned and `count` is whole vectors.
void Stream(const uint8_t* src, uint8_t* dst, ptrdiff_t count) {
  for (ptrdiff_t begin = 0; begin < count; begin += kChunk) {
    const ptrdiff_t end = std::min(begin + kChunk, count);
    // Reading a chunk into the cache first keeps the memory bus from turning round between loads and stores.
    for (ptrdiff_t k = begin; k < end; k += kTouchStride) {
      [[maybe_unused]] const uint8_t touched = *static_cast<const volatile uint8_t*>(src + k);
    }
    for (ptrdiff_t k = begin; k < end; k += kVectorBytes) StoreStreaming(dst + k, Load<U8x16>(src + k));
  }
  StoreFence();
}

std::optional<int64_t> HalfOfPerCoreCache(CpuidFunction cpuid) {
  const int32_t cacheSize = PerCoreCacheSize(cpuid);
  return cacheSize > 0 ? std::optional<int64_t>{cacheSize / 2} : std::nullopt;
}

}  // namespace

void* CopyMemoryBlock(const void* src, void* dst, int32_t count, CpuidFunction cpuid) {
  if (src == dst) return dst;
  const auto* from = static_cast<const uint8_t*>(src);
  auto* to = static_cast<uint8_t*>(dst);

  const ptrdiff_t head = BytesToAlignment(to);
  const bool misalignedAlike = head > 0 && IsAligned(from + head);
  if (!StreamsBlocks::Applies(count - head, !misalignedAlike, [&] { return HalfOfPerCoreCache(cpuid); })) {
    return std::memcpy(dst, src, count);
  }
  const ptrdiff_t tail = (count - head) % kVectorBytes;
  std::memcpy(to, from, head);
  Stream(from + head, to + head, count - head - tail);
  std::memcpy(to + count - tail, from + count - tail, tail);
  return dst;
}

}  // namespace kroqw
