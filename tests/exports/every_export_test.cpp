/*
 * Creates the tests of the EveryExport fixture, one for each catalogue row, and works out sizes
 * that a row accepts.
 */
#include "tests/exports/every_export.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace kroqw::testing {

ImageSize EveryExport::ValidSize(ImageSize size) const {
  const auto roundUp = [](int value, int unit) { return (value + unit - 1) / unit * unit; };
  // The size must suit both units, hence their least common multiple: from 16, with units of 2 and
  // 3, it goes up to 18.
  return {roundUp(std::max(size.width, row.checks.minimum.width), std::lcm(row.multiple.width, row.block.width)),
          roundUp(std::max(size.height, row.checks.minimum.height), std::lcm(row.multiple.height, row.block.height))};
}

namespace {

// Such as encode_kroiRGBToYCbCr_8u_C3R, so that --gtest_filter can pick a family.
std::string TestName(const ::testing::TestParamInfo<Export>& info) {
  std::string name = info.param.family + "_" + info.param.Label();
  // GoogleTest takes just letters, digits and underscores in these names.
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(, EveryExport, ::testing::ValuesIn(Catalogue()), TestName);

}  // namespace
}  // namespace kroqw::testing
