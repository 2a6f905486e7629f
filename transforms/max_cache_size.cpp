#include "transforms/max_cache_size.h"

#include <algorithm>

namespace kroqw::transforms {
namespace {

// A processor lists its caches under one of these leaves, one a subleaf, and in the same format under both.
constexpr uint32_t kCacheLeaves[] = {4, 0x8000001d};
constexpr uint32_t kMostCaches = 8;

uint64_t LargestListed(uint32_t leaf, CpuidFunction cpuid) {
  const uint32_t lastLeafOfRange = cpuid(leaf & 0x80000000, 0).eax;
  uint64_t largest = 0;
  for (uint32_t subleaf = 0; leaf <= lastLeafOfRange && subleaf < kMostCaches; ++subleaf) {
    const CpuidRegisters cache = cpuid(leaf, subleaf);
    if ((cache.eax & 0x1f) == 0) break;  // the type that ends the list
    const uint64_t ways = (cache.ebx >> 22) + 1, partitions = (cache.ebx >> 12 & 0x3ff) + 1;
    const uint64_t lineBytes = (cache.ebx & 0xfff) + 1, sets = uint64_t{cache.ecx} + 1;
    largest = std::max(largest, ways * partitions * lineBytes * sets);
  }
  return largest;
}

}  // namespace

int32_t kroGetMaxCacheSizeB(int32_t* size, CpuidFunction cpuid) {
  for (const uint32_t leaf : kCacheLeaves) {
    if (const uint64_t largest = LargestListed(leaf, cpuid)) {
      *size = static_cast<int32_t>(std::min<uint64_t>(largest, INT32_MAX));
      return 0;
    }
  }
  return -1;
}

}  // namespace kroqw::transforms
