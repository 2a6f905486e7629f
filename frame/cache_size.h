// The cache size, as the processor's descriptor bytes give it.
#pragma once

#include <cstdint>

#include "frame/cpuid.h"

namespace kroqw {

// One core's share of the largest cache in bytes, or 0 when it cannot be determined. Asks the processor every time.
int32_t PerCoreCacheSize(CpuidFunction cpuid = Cpuid);

}  // namespace kroqw
