// Every export, with rows that lie gigabytes apart, and from many threads at once.
#include <latch>
#include <thread>

#include "tests/exports/every_export.h"

namespace kroqw::testing {
namespace {

// The same random images, wherever their rows lie.
void Prepare(Call& call) {
  Random random;
  call.dst.Randomize(random);
  call.Input().Randomize(random);
}

Bytes UsualResult(const Export& row, ImageSize size) {
  Call call(row, size);
  Prepare(call);
  EXPECT_EQ(call.Run(), StatusOk);
  return call.dst.Contents();
}

// An offset computed in 32 bits lands in the untouched pages between the rows, or outside them all.
TEST_P(EveryExport, ReachesRowsBeyond4GiB) {
  const ImageSize size = ValidSize({52, 16});
  const Bytes expected = UsualResult(row, size);
  for (const bool upward : {false, true}) {
    const auto far = [&](const Format& format) {
      return Placement{.padding = (int64_t{3} << 29) / SampleBytes(format.type), .upward = upward};
    };
    Call call(row, size, far(row.src), far(row.dst));
    Prepare(call);
    ASSERT_EQ(call.Run(), StatusOk);
    EXPECT_EQ(call.dst.Contents(), expected) << (upward ? "upward" : "downward");
  }
}

TEST_P(EveryExport, GivesManyThreadsTheBytesOfOne) {
  constexpr int kThreads = 6;
  // Each thread has a size of its own, so that shared scratch memory would not hold the same values for all.
  const auto sizeOf = [&](int thread) { return ValidSize({100 + 16 * thread, 24}); };
  std::vector<Bytes> expected;
  for (int k = 0; k < kThreads; ++k) expected.push_back(UsualResult(row, sizeOf(k)));

  std::latch ready(kThreads);
  std::vector<std::jthread> threads;
  for (int k = 0; k < kThreads; ++k) {
    threads.emplace_back([&, k] {
      Call call(row, sizeOf(k));
      Prepare(call);
      const Bytes before = call.dst.Contents();
      ready.arrive_and_wait();
      for (int round = 0; round < 20; ++round) {
        call.dst.SetContents(before);
        ASSERT_EQ(call.Run(), StatusOk);
        ASSERT_TRUE(call.dst.Contents() == expected[k]) << "thread " << k;
      }
    });
  }
}

}  // namespace
}  // namespace kroqw::testing
