// Every export, with null pointers and bad sizes: the right status, and nothing written.
#include <climits>

#include "tests/exports/every_export.h"

namespace kroqw::testing {
namespace {

// Runs a call that must not write.
Status RunRefused(Call& call) {
  Random random;
  call.dst.Scribble(random);
  // Taken after the scribble, so that a write shows against known bytes.
  const Bytes before = call.dst.Contents();
  const Status status = call.Run();
  EXPECT_EQ(call.dst.Contents(), before) << "size " << call.size << ", null pointer " << call.pointers.nulled;
  return status;
}

TEST_P(EveryExport, RefusesBadSizes) {
  const ImageSize good = ValidSize({16, 16});
  Call call(row, good);
  for (const int bad : {INT_MIN + 1, -8, -1, 0, 1, 2, 3, 4, 5, 6, 7}) {
    for (const ImageSize size : {ImageSize{bad, good.height}, ImageSize{good.width, bad}}) {
      // Small positive sizes are valid for some exports and are skipped there. Sizes of 0 and
      // below are tried whatever status the row gives.
      if (bad > 0 && row.StatusFor(size) >= StatusOk) continue;
      call.size = size;
      EXPECT_EQ(RunRefused(call), row.StatusFor(size)) << size;
    }
  }
}

TEST_P(EveryExport, RefusesNullPointersInItsOwnOrder) {
  const ImageSize good = ValidSize({16, 16});
  Call call(row, good);
  Random random;
  call.Input().Randomize(random);
  // One good run comes first, and the pointers it passed are copied before any is nulled.
  ASSERT_EQ(call.Run(), StatusOk);
  const Call::Pointers passed = call.pointers;
  ASSERT_GT(passed.count, 0);

  for (int k = 0; k < passed.count; ++k) {
    call.pointers.nulled = k;
    for (const ImageSize size : {good, ImageSize{-1, good.height}, ImageSize{good.width, -1}}) {
      call.size = size;
      // With a null pointer and a bad size at once, the size is reported unless the export tests
      // that pointer earlier. If the row gives the size another status than StatusBadSize, the
      // null pointer is expected.
      const bool sizeWins = row.StatusFor(size) == StatusBadSize && !passed.testedBeforeSize[k];
      EXPECT_EQ(RunRefused(call), sizeWins ? StatusBadSize : StatusNullPointer) << "pointer " << k << ", " << size;
    }
  }
}

}  // namespace
}  // namespace kroqw::testing
