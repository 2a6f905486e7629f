// A digest of what a row of the catalogue makes of fixed inputs.
#pragma once

#include <string>

#include "tests/support/export.h"

namespace kroqw::testing {

// Sixteen hexadecimal digits.
std::string Digest(const Export& row);

}  // namespace kroqw::testing
