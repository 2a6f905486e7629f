#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

TEST(Transforms, RefuseStepsBelowOneAfterTheSize) {
  for (Export row : RowsOf("transforms")) {
    if (!std::exchange(row.checksSteps, false)) continue;  // or the call would mend its steps
    Call empty(row, {0, 2});
    EXPECT_EQ(empty.Run(), StatusBadSize) << row.name;
    empty.size.width = 1;  // with the steps of zero that an empty image has
    EXPECT_EQ(empty.Run(), StatusBadStep) << row.name;

    for (const bool inSource : {false, !row.InPlace()}) {
      Call call(row, {4, 2}, {.upward = inSource}, {.upward = !inSource});
      EXPECT_EQ(call.Run(), StatusBadStep) << row.name;
    }
  }
}

}  // namespace
}  // namespace kroqw::testing
