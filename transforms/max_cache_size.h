// The size of the processor's largest cache.
#pragma once

#include <cstdint>

#include "frame/cpuid.h"

namespace kroqw::transforms {

// Stores the size in bytes and returns 0, or returns -1 on a processor that does not list its caches. Not exported.
int32_t kroGetMaxCacheSizeB(int32_t* size, CpuidFunction cpuid = Cpuid);

}  // namespace kroqw::transforms
