/*
 * Checks the processor probes against the compiler's own answers, the descriptor lookup against
 * made-up registers, and the floating-point helpers against known control words. The tests of the
 * last group change the control state of the thread, so their fixture saves the environment before
 * each test and puts it back afterwards. Within such a test the order of calls matters, as a
 * setter returns the state left by the one before.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>

#include "frame/probes/float_control.h"
#include "frame/probes/processor.h"

namespace kroqw::probes {
namespace {

TEST(ProcessorProbes, AgreeWithTheCompiler) {
  // A mark in the reserved field, to see below that GetProcessorInfo leaves it alone.
  ProcessorInfo info = {.reserved = 77};
  static_assert(sizeof info == 23 * 4);
  GetProcessorInfo(&info);
  // The compiler's answer may be any nonzero number; as a bool parameter it becomes 1, which the
  // field must then equal exactly.
  const auto expect = [](const char* name, bool supported, bool probe, uint32_t field) {
    EXPECT_EQ(probe, supported) << name;
    EXPECT_EQ(field, supported) << name;
  };
  expect("mmx", __builtin_cpu_supports("mmx"), HasMmx(), info.hasMmx);
  expect("sse", __builtin_cpu_supports("sse"), HasSse(), info.hasSse);
  expect("sse2", __builtin_cpu_supports("sse2"), HasSse2(), info.hasSse2);
  expect("sse3", __builtin_cpu_supports("sse3"), HasSse3(), info.hasSse3);
  expect("ssse3", __builtin_cpu_supports("ssse3"), HasSsse3(), info.hasSsse3);
  expect("sse4.1", __builtin_cpu_supports("sse4.1"), HasSse41(), info.hasSse41);
  expect("sse4.2", __builtin_cpu_supports("sse4.2"), HasSse42(), info.hasSse42);
  // The compiler's answer also asks whether the system saves the AVX registers, so the bare AVX
  // field has to be joined with OSXSAVE.
  expect("avx", __builtin_cpu_supports("avx"), HasAvxState(), info.hasAvx && info.hasOsxsave);
#ifndef __clang__
  expect("movbe", __builtin_cpu_supports("movbe"), HasMovbe(), info.hasMovbe);
#endif
  expect("64-bit mode", true, Has64BitMode(), info.has64BitMode);
  EXPECT_EQ(HasAvx512State(), __builtin_cpu_supports("avx512f") != 0);
  EXPECT_TRUE(ProbeTrue() && HasTsc() && HasDenormalsAreZero());

  EXPECT_EQ(info.reserved, 77u);
  // The fields must be the raw ones of leaf 1: extended model and family are kept apart, not added
  // to the base values.
  const uint32_t signature = info.stepping | info.model << 4 | info.family << 8 | info.processorType << 12 |
                             info.extendedModel << 16 | info.extendedFamily << 20;
  EXPECT_EQ(signature, Cpuid(1, 0).eax);
}

TEST(ProcessorProbes, LookUpTheFirstReportedDescriptor) {
  const CpuidFunction cpuid = [](uint32_t, uint32_t) { return CpuidRegisters{0x4401, 0x80000022, 0, 0x7d000000}; };
  // The order of the table decides, not that of the registers: 0x17d matches the descriptor 0x7d
  // before 0x44 is reached. 0x01 is the low byte of eax, which is no descriptor, and 0x22 sits in
  // a register marked as invalid. 0x100 neither matches an empty byte nor ends the table; the zero
  // key does.
  const DescriptorEntry table[] = {{0x01, 1}, {0x22, 2}, {0x100, 3}, {0x17d, 4}, {0x44, 5}, {0, 6}};
  EXPECT_EQ(LookupCacheDescriptor(table, cpuid), 4u);
  EXPECT_EQ(LookupCacheDescriptor(table + 4, cpuid), 5u);
  EXPECT_EQ(LookupCacheDescriptor(table + 5, cpuid), kNoDescriptor);
}

TEST(ProcessorProbes, TimeStampsAdvance) {
  uint64_t last = ReadTimeStamp();
  for (const auto read :
       {ReadTimeStampSerialBefore, ReadTimeStampSerialAfter, ReadTimeStampPSerialBefore, ReadTimeStampPSerialAfter}) {
    const uint64_t now = read();
    EXPECT_GT(now, last);
    last = now;
  }
}

class FloatProbes : public ::testing::Test {
  void SetUp() override { std::fegetenv(&saved_); }
  void TearDown() override { std::fesetenv(&saved_); }
  std::fenv_t saved_;
};

TEST_F(FloatProbes, ChangeOnlyTheMaskedBits) {
  ResetSseControl();
  // Value first, then mask: bit 0x8000 lies outside the mask and is dropped, so 0x1f80 becomes
  // 0x7f80. The return value is the old word.
  EXPECT_EQ(SetSseControlBits(0xe000, 0x6000), 0x1f80u);
  EXPECT_EQ(ResetSseControl(), 0x7f80u);
  EXPECT_EQ(GetSseControl(), 0x1f80u);

  RestoreX87Control(0x037f);
  EXPECT_EQ(SetX87ControlBits(0x1400, 0x0c00), 0x037fu);
  EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
  // From 0x077f, the bits 0x0300 are replaced by 0x0200, which gives 0x067f.
  SetX87ControlIfDifferent(0x0200, 0x0300);
  EXPECT_EQ(GetX87Control(), 0x067fu);
}

TEST_F(FloatProbes, TranslateTheControlWordBothWays) {
  constexpr FloatControlWord kAllMasked = 0x8001f;
  // The exception masks run in opposite directions: clearing 0x10 in the word clears bit 0 of the
  // x87 one, and clearing 0x2 clears bit 4.
  const std::pair<FloatControlWord, uint16_t> cases[] = {
      {kAllMasked, 0x033f},           {kAllMasked | 0x100, 0x073f}, {kAllMasked | 0x10200, 0x0a3f},
      {kAllMasked | 0x60300, 0x1c3f}, {kAllMasked & ~0x10, 0x033e}, {kAllMasked & ~0x80000, 0x033d},
      {kAllMasked & ~0x8, 0x033b},    {kAllMasked & ~0x4, 0x0337},  {kAllMasked & ~0x2, 0x032f},
  };
  // Some cases unmask exceptions, and a flag still pending from earlier would then trap.
  ClearX87Flags();
  for (const auto& [word, x87] : cases) {
    EXPECT_EQ(SetFloatControl(word, ~0u), word);
    EXPECT_EQ(GetX87Control() & 0x1f3f, x87);
    // With an empty mask the inverted word must have no effect, and the call just reports the
    // current one.
    EXPECT_EQ(SetFloatControl(~word, 0), word);
  }
}

TEST_F(FloatProbes, ReportAndClearExceptions) {
  ClearX87Flags();
  // Volatile keeps the division from being done at compile time, and long double puts it on the
  // x87 unit, whose flags are read here.
  volatile long double value = 0;
  value = 1 / value;
  EXPECT_EQ(GetFloatStatus(), FloatZeroDivide);
  EXPECT_EQ(GetAndClearFloatStatus(), FloatZeroDivide);
  EXPECT_EQ(GetFloatStatus(), 0u);
}

TEST_F(FloatProbes, ClassifyDoubles) {
  for (const double value : {0.0, -DBL_MAX, DBL_TRUE_MIN, HUGE_VAL, -HUGE_VAL, double{NAN}, -double{NAN}}) {
    EXPECT_EQ(IsNaN64(value), std::isnan(value)) << value;
    EXPECT_EQ(IsFinite64(value), std::isfinite(value)) << value;
  }
}

}  // namespace
}  // namespace kroqw::probes
