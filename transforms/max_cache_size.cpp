/*
 * Narrows the largest listed cache size to 32 bits, capped at INT32_MAX, and leaves *size
 * unwritten on failure.
 */
#include "transforms/max_cache_size.h"

#include <algorithm>

#include "frame/cache_size.h"

namespace kroqw::transforms {

int32_t kroGetMaxCacheSizeB(int32_t* size, CpuidFunction cpuid) {
  const uint64_t largest = LargestListedCache(cpuid);
  if (largest == 0) return -1;
  *size = static_cast<int32_t>(std::min<uint64_t>(largest, INT32_MAX));
  return 0;
}

}  // namespace kroqw::transforms
