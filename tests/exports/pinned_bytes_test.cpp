// Callers rely on exact bytes, so no change may alter them. For a new row of the catalogue, add its line of
// `build/release/tests/digests --pinned` to digests.txt.
#include <fstream>

#include "tests/exports/every_export.h"
#include "tests/support/digest.h"

namespace kroqw::testing {
namespace {

std::string PinnedDigest(const std::string& wanted) {
  std::ifstream file(PINNED_DIGESTS);
  for (std::string label, digest; file >> label >> digest;) {
    if (label == wanted) return digest;
  }
  return "none";
}

TEST_P(EveryExport, GivesItsPinnedBytes) {
  if (row.usesEstimate) GTEST_SKIP() << "its last bits belong to the machine";
  EXPECT_EQ(Digest(row), PinnedDigest(row.Label()));
}

}  // namespace
}  // namespace kroqw::testing
