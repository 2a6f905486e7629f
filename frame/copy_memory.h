// The block copy, which keeps large blocks out of the cache.
#pragma once

#include <cstdint>

#include "frame/cpuid.h"

namespace kroqw {

// Copies `count` bytes, 0 or more, and returns `dst`. The blocks are the same block or do not overlap. A block of at
// least 512 KB and half the per-core cache is written with streaming stores, which are fenced.
void* CopyMemoryBlock(const void* src, void* dst, int32_t count, CpuidFunction cpuid = Cpuid);

}  // namespace kroqw
