// The cache sizes that the processor reports: one core's share of the largest cache, from its descriptor bytes, and
// the largest cache, from the list of its caches.
#pragma once

#include <array>
#include <cstdint>

#include "frame/cpuid.h"

namespace kroqw {

// Whether the processor comes from the vendor whose descriptors we know.
bool IsVendorMatch(CpuidFunction cpuid = Cpuid);

// Whether the processor answers `leaf`: the first leaf of its range (0 or 0x80000000) names the last.
bool HasLeaf(uint32_t leaf, CpuidFunction cpuid = Cpuid);

uint32_t CoresPerPackage(CpuidFunction cpuid = Cpuid);

// The descriptor bytes that the processor reports. Zero describes nothing.
std::array<uint8_t, 16> CacheDescriptors(CpuidFunction cpuid = Cpuid);

// One core's share of the largest cache in bytes, or 0 when it cannot be determined. Asks the processor every time.
int32_t PerCoreCacheSize(CpuidFunction cpuid = Cpuid);

// The size in bytes of the largest cache that leaf 4 lists, or failing that leaf 0x8000001d, or 0 when neither lists
// one. Asks the processor every time.
uint64_t LargestListedCache(CpuidFunction cpuid = Cpuid);

}  // namespace kroqw
