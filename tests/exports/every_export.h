// The fixture of the tests that run once for each row of the catalogue.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/call.h"

namespace kroqw::testing {

class EveryExport : public ::testing::TestWithParam<Export> {
 protected:
  const Export& row = GetParam();

  // The smallest size from `size` on that the export converts whole.
  ImageSize ValidSize(ImageSize size) const;
};

}  // namespace kroqw::testing

inline std::ostream& operator<<(std::ostream& out, ImageSize size) { return out << size.width << " x " << size.height; }
