/*
 * Checks that a contiguous image of 65536 by 65536 becomes one row of 2^32 pixels, beyond 32 bits.
 */
#include "frame/luma_chroma.h"

#include <gtest/gtest.h>

namespace kroqw {
namespace {

TEST(ContiguousImages, CountTheirPixelsIn64Bits) {
  uint8_t* const planes[3] = {};
  const Extent extent = ExtentOf(Contiguous422(planes, 65536), {65536, 65536});
  EXPECT_EQ(extent.width, ptrdiff_t{1} << 32);
  EXPECT_EQ(extent.height, 1);
}

}  // namespace
}  // namespace kroqw
