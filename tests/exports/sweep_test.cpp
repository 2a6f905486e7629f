// Every export, over small sizes and awkward placements. Guard pages catch stray reads and writes at the ends of a
// plane. The rest is seen by comparing runs whose memory differs in everything but the source pixels.
#include <xmmintrin.h>

#include "tests/exports/every_export.h"

namespace kroqw::testing {
namespace {

// Sweep relies on this order: the first two go to both sides alike, while the last three are mixed
// by width, so adding or moving a placement affects the index arithmetic there.
constexpr Placement kPlacements[] = {
    {.flush = Flush::AtEnd},
    {.flush = Flush::AtStart, .alignment = 16},
    {.flush = Flush::AtStart, .offset = 1, .padding = 5},
    {.flush = Flush::AtEnd, .padding = 19, .upward = true},
    {.flush = Flush::AtStart, .upward = true},
};

// The fourth channel of an AC4 destination, which is then cleared.
Bytes TakeKeptSamples(Bytes& contents, const Format& format) {
  Bytes kept;
  const size_t sampleBytes = SampleBytes(format.type);
  // Without a kept channel the loop ends at once, leaving the contents alone and the result empty.
  // With two-byte samples it takes bytes 6 and 7 of each 8.
  for (size_t pixel = 0; format.keepsFourth && pixel < contents.size(); pixel += 4 * sampleBytes) {
    for (size_t k = 3 * sampleBytes; k < 4 * sampleBytes; ++k) kept.push_back(std::exchange(contents[pixel + k], 0));
  }
  return kept;
}

void Sweep(const Export& row, ImageSize size, Random& random) {
  Bytes input, firstBefore, firstResult;
  // From k = 2 on, the second side takes placement 2 + (k + width) % 3: for width 3 the indexes 2,
  // 3, 4 meet 4, 2, 3, and for width 4 they meet themselves.
  for (size_t k = 0; k < std::size(kPlacements); ++k) {
    // Both sides get every placement, and the aligned one together.
    Call call(row, size, kPlacements[k], kPlacements[k < 2 ? k : 2 + (k + size.width) % 3]);
    call.src.Scribble(random);
    call.dst.Scribble(random);
    if (k == 0) {
      call.Input().Randomize(random);
      input = call.Input().Contents();
      firstBefore = call.dst.Contents();
    }
    // Bytes that the call may leave alone must start out as in the first run, or the results would
    // differ without the call being wrong.
    if (!row.writesEveryByte) call.dst.SetContents(firstBefore);
    call.Input().SetContents(input);
    // Read after both SetContents calls, so that these are the bytes the call starts from.
    Bytes before = call.dst.Contents();
    const Bytes srcGaps = call.src.Gaps(), dstGaps = call.dst.Gaps();

    const auto where = [&] { return ::testing::Message() << "size " << size << ", placement " << k; };
    ASSERT_EQ(call.Run(), row.StatusFor(size)) << where();
    ASSERT_EQ(call.dst.Gaps(), dstGaps) << "wrote between the rows: " << where();
    ASSERT_TRUE(call.src.Gaps() == srcGaps && (row.InPlace() || call.src.Contents() == input))
        << "changed the source: " << where();

    Bytes result = call.dst.Contents();
    // Clearing the fourth channel in `result` here also prepares the comparison below, which would
    // otherwise see its random bytes.
    ASSERT_EQ(TakeKeptSamples(result, row.dst), TakeKeptSamples(before, row.dst)) << "fourth channel: " << where();
    // A row that depends on alignment gets a new reference for each placement, so its runs are not
    // held to each other.
    if (k == 0 || row.dependsOnAlignment) firstResult = result;
    ASSERT_EQ(result, firstResult) << "left a byte unwritten, or depends on more than the source: " << where();
  }
}

TEST_P(EveryExport, WritesItsRegionAndNothingElse) {
  Random random;
  std::vector<int> widths = {95, 96, 127, 130};
  for (int width = 1; width <= 72; ++width) widths.push_back(width);
  for (const int width : widths) {
    // The last height runs from 9 to 20; width 95 gives 9 + 11.
    for (const int height : {1, 2, 3, 8, 9 + width % 12}) {
      if (row.StatusFor({width, height}) < StatusOk) continue;
      ASSERT_NO_FATAL_FAILURE(Sweep(row, {width, height}, random));
    }
  }
}

TEST_P(EveryExport, LeavesTheFloatingPointControlsAlone) {
  // The exception flags are left out because they are sticky and ordinary arithmetic may raise
  // them.
  constexpr unsigned kControls = ~unsigned{_MM_EXCEPT_MASK};
  const unsigned usual = _mm_getcsr();
  const unsigned unusual = usual | _MM_ROUND_UP | _MM_FLUSH_ZERO_ON;
  Call call(row, ValidSize({37, 8}));
  Random random;
  call.Input().Randomize(random);

  _mm_setcsr(unusual);
  const Status status = call.Run();
  const unsigned after = _mm_getcsr();
  // Restored before the checks, so that the test framework does not run with the unusual rounding.
  _mm_setcsr(usual);
  EXPECT_EQ(status, StatusOk);
  EXPECT_EQ(after & kControls, unusual & kControls);
}

}  // namespace
}  // namespace kroqw::testing
