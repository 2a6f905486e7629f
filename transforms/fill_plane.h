// Filling a region with one byte.
#pragma once

#include "frame/cpuid.h"
#include "frame/image.h"

namespace kroqw::transforms {

// The arguments have been checked. A region of over 512 KB that is at least as large as the largest cache is written
// with streaming stores, which are fenced.
void FillPlane8u(uint8_t value, Plane<uint8_t> dst, ImageSize size, CpuidFunction cpuid = Cpuid);

}  // namespace kroqw::transforms
