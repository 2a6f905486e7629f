// The cache size, as the processor's descriptor bytes give it.
#pragma once

#include <array>
#include <cstdint>

#include "frame/cpuid.h"

namespace kroqw {

// Whether the processor comes from the vendor whose descriptors we know.
bool IsVendorMatch(CpuidFunction cpuid = Cpuid);

uint32_t CoresPerPackage(CpuidFunction cpuid = Cpuid);

// The descriptor bytes that the processor reports. Zero describes nothing.
std::array<uint8_t, 16> CacheDescriptors(CpuidFunction cpuid = Cpuid);

// One core's share of the largest cache in bytes, or 0 when it cannot be determined. Asks the processor every time.
int32_t PerCoreCacheSize(CpuidFunction cpuid = Cpuid);

}  // namespace kroqw
