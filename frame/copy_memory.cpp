#include "frame/copy_memory.h"

#include <algorithm>
#include <cstring>

#include "frame/cache_size.h"
#include "frame/simd/vector.h"

namespace kroqw {
namespace {

constexpr ptrdiff_t kSmallestStreamed = 512 * 1024;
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

bool ExceedsCache(ptrdiff_t count, CpuidFunction cpuid) {
  if (count < kSmallestStreamed) return false;
  const int32_t cacheSize = PerCoreCacheSize(cpuid);
  return cacheSize > 0 && count >= cacheSize / 2;
}

}  // namespace

void* CopyMemoryBlock(const void* src, void* dst, int32_t count, CpuidFunction cpuid) {
  if (src == dst) return dst;
  const auto* from = static_cast<const uint8_t*>(src);
  auto* to = static_cast<uint8_t*>(dst);

  const ptrdiff_t head = BytesToAlignment(to);
  // Blocks that are misaligned alike are never streamed.
  if (count <= head || (head > 0 && IsAligned(from + head)) || !ExceedsCache(count - head, cpuid)) {
    return std::memcpy(dst, src, count);
  }
  const ptrdiff_t tail = (count - head) % kVectorBytes;
  std::memcpy(to, from, head);
  Stream(from + head, to + head, count - head - tail);
  std::memcpy(to + count - tail, from + count - tail, tail);
  return dst;
}

}  // namespace kroqw
