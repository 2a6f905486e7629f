/*
 * Pins down when StreamsFrom applies: the estimate must reach the template's threshold, the rows
 * must be aligned and, where a callback supplies a cache share, the estimate must reach that too.
 */
#include "frame/streaming.h"

#include <gtest/gtest.h>

namespace kroqw {
namespace {

TEST(StreamsFrom, StreamsFromItsThresholdWhereAligned) {
  using Policy = StreamsFrom<34993>;
  EXPECT_FALSE(Policy::Applies(34992));
  EXPECT_TRUE(Policy::Applies(34993));
  EXPECT_FALSE(Policy::Applies(34993, false));
  EXPECT_TRUE(StreamsAlignedRows::Applies(0));
  EXPECT_FALSE(StreamsAlignedRows::Applies(1 << 30, false));
}

// Small calls never ask the processor, and a cache it does not report never streams.
TEST(StreamsFrom, MeasuresTheCacheOnlyPastItsThreshold) {
  struct Case {
    int64_t estimate;
    bool aligned;
    std::optional<int64_t> share;
    bool streams, asks;
  };
  // With the threshold at 100, an estimate of 100 already asks, but does not reach a share of 150;
  // 150 does, so both bounds are inclusive.
  const Case cases[] = {
      {99, true, 100, false, false}, {100, false, 100, false, false}, {100, true, 150, false, true},
      {150, true, 150, true, true},  {151, true, 150, true, true},    {1 << 20, true, std::nullopt, false, true},
      {100, true, 0, true, true},
  };
  for (const Case& c : cases) {
    bool asked = false;
    const auto share = [&] {
      asked = true;
      return c.share;
    };
    EXPECT_EQ(StreamsFrom<100>::Applies(c.estimate, c.aligned, share), c.streams) << c.estimate;
    EXPECT_EQ(asked, c.asks) << c.estimate;
  }
}

}  // namespace
}  // namespace kroqw
