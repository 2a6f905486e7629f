// What the operations that change the floating-point modes leave behind.
#include "frame/float_state.h"

#include "tests/support/expect.h"
#include "transforms/power/pow_const.h"

namespace kroqw::testing {
namespace {

constexpr uint32_t kDivideByZeroFlag = 0x0004, kInvalidMask = 0x0080;

// MXCSR after work that started with `before`.
uint32_t SseAfter(uint32_t before, auto work) {
  // The register holds both modes and sticky flags. It is put back before returning, so the
  // caller's assertions run in the usual modes.
  const uint32_t usual = GetSseControl();
  RestoreSseControl(before);
  work();
  const uint32_t after = GetSseControl();
  RestoreSseControl(usual);
  return after;
}

TEST(FloatState, PowConstVectorIgnoresAndRestoresTheCallersModes) {
  // These bases are sensitive to the modes: 1e-40f is denormal already, 1e-18f has a power near
  // 1e-40 that flushing would turn to zero, and -1.0f has no real power for this exponent.
  const std::array bases = {0.3f, 1e-40f, 1e-18f, -1.0f, 7.0f};
  const auto powersIn = [&](uint32_t before, uint32_t after) {
    std::array<float, 5> powers;
    EXPECT_EQ(SseAfter(before, [&] { transforms::PowConstVector(bases.data(), 2.2222223f, powers.data(), 5); }), after);
    // Comparing bits lets equal NaNs match and tells -0 from 0.
    return std::bit_cast<std::array<uint32_t, 5>>(powers);
  };
  // Under the usual modes the divide-by-zero flag set beforehand is gone afterwards and the
  // precision flag is set. Under the other modes below, the register must come back exactly as it
  // was, old flag included.
  const auto usual = powersIn(kSseMasks | kDivideByZeroFlag, kSseMasks | kSsePrecisionFlag);
  for (const uint32_t mode :
       {kSseMasks | RoundUp, kSseMasks | kSseFlushToZero | kSseDenormalsAreZero, kSseMasks & ~kInvalidMask}) {
    EXPECT_EQ(powersIn(mode | kDivideByZeroFlag, mode | kDivideByZeroFlag), usual) << std::hex << mode;
  }
}

TEST(FloatState, PowConstVectorClearsTheX87FlagsAndRestoresTheControlWord) {
  const uint16_t usual = GetX87Control();
  // The second control word unmasks the invalid-operation exception, which is bit 0.
  for (const uint16_t control : {usual, static_cast<uint16_t>(usual & ~1)}) {
    // Cleared before the control word is loaded, since a pending flag would trap once its
    // exception is unmasked.
    ClearX87Flags();
    RestoreX87Control(control);
    // Volatile keeps the division from being done at compile time. A third is inexact, so it
    // raises a flag for the call to clear.
    volatile long double third = 1;
    third = third / 3;
    const uint16_t raised = GetX87Status();
    float value = 2;
    transforms::PowConstVector(&value, 0.45f, &value, 1);
    const uint16_t status = GetX87Status(), after = GetX87Control();
    // Restored before the assertions, which may do floating-point work of their own.
    RestoreX87Control(usual);
    EXPECT_NE(raised & kX87Exceptions, 0);
    EXPECT_EQ(status & kX87Exceptions, 0);
    EXPECT_EQ(after, control);
  }
}

TEST(FloatState, OnlyFloatTwistsFollowTheCallersRounding) {
  for (const Export& row : RowsOf("transforms", "Twist")) {
    const auto resultIn = [&](uint32_t before, uint32_t after) {
      Call call(row, {35, 4});
      // The default seed gives both runs the same bytes, so a difference in the results comes from
      // the modes alone.
      Random random;
      call.dst.Scribble(random);
      call.Input().Randomize(random);
      EXPECT_EQ(SseAfter(before, [&] { call.Run(); }), after) << row.name;
      return call.dst.Contents();
    };
    const bool isFloat = row.dst.type == k32f;
    const uint32_t down = kSseMasks | RoundDown | kSseFlushToZero;
    // Float rows must give other bytes when rounding down and raise the precision flag there.
    // Integer rows must give the same bytes and leave the caller's register untouched, though
    // under the usual modes they raise the flag too.
    EXPECT_EQ(
        resultIn(down, isFloat ? down | kSsePrecisionFlag : down) != resultIn(kSseMasks, kSseMasks | kSsePrecisionFlag),
        isFloat)
        << row.name;
  }
}

}  // namespace
}  // namespace kroqw::testing
