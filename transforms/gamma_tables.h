// The BT.709 transfer function and its inverse for every integer sample. The build writes the definitions with
// tools/write_gamma_tables.cpp.
#pragma once

#include <cstdint>

namespace kroqw::transforms {

extern const uint8_t GammaForwardTable8u[256];
extern const uint8_t GammaInverseTable8u[256];
extern const uint16_t GammaForwardTable16u[65536];
extern const uint16_t GammaInverseTable16u[65536];

}  // namespace kroqw::transforms
