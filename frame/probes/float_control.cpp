/*
 * Reads and changes the x87 and SSE control registers, and translates x87 words to and from
 * FloatControlWord. Changes follow one pattern: read the register, merge the new bits under a
 * mask, and load the result. SetFloatControl merges in the translated form, so it passes through
 * both conversions.
 */
#include "frame/probes/float_control.h"

#include <bit>

namespace kroqw::probes {
namespace {

// By their bits in the x87 words.
constexpr FloatControlWord kExceptions[] = {FloatInvalid,  FloatDenormal,  FloatZeroDivide,
                                            FloatOverflow, FloatUnderflow, FloatInexact};

constexpr uint32_t kX87Precision = 0x300, kX87Precision53 = 0x200, kX87Infinity = 0x1000;
// Moves the x87 rounding field, bits 10 and 11, onto FloatRounding. The codes agree: 0x400, which
// rounds down, becomes 0x100.
constexpr int kRoundingShift = 2;

constexpr uint32_t Merged(uint32_t word, uint32_t value, uint32_t mask) { return (word & ~mask) | (value & mask); }

FloatControlWord ExceptionsOf(uint32_t x87) {
  FloatControlWord word = 0;
  for (int bit = 0; bit < 6; ++bit) word |= (x87 >> bit & 1) ? kExceptions[bit] : 0;
  return word;
}

// A control word of 0x37f gives 0x8001f: all six exception bits, with rounding and precision 0,
// which mean to nearest and 64 bits.
FloatControlWord FromX87Control(uint32_t x87) {
  FloatControlWord word = ExceptionsOf(x87) | (x87 >> kRoundingShift & FloatRounding);
  if ((x87 & kX87Precision) == kX87Precision53) word |= FloatPrecision53;
  if ((x87 & kX87Precision) == 0) word |= FloatPrecision24;
  if (x87 & kX87Infinity) word |= FloatInfinityControl;
  return word;
}

uint32_t ToX87Control(FloatControlWord word) {
  uint32_t x87 = (word & FloatRounding) << kRoundingShift;
  for (int bit = 0; bit < 6; ++bit) x87 |= (word & kExceptions[bit]) ? 1 << bit : 0;
  // The encodings differ: 64 bits is 0 in `word` but 0x300 in the x87. For 24 bits nothing is set,
  // as its x87 code is 0.
  if ((word & FloatPrecision) == 0) x87 |= kX87Precision;
  if ((word & FloatPrecision) == FloatPrecision53) x87 |= kX87Precision53;
  if (word & FloatInfinityControl) x87 |= kX87Infinity;
  return x87;
}

constexpr uint64_t kInfinityBits = 0x7ff0000000000000;

// Shifting out the sign lets one integer comparison serve both signs. Infinity has the largest
// exponent and no fraction, so NaNs lie above it and finite values below.
uint64_t MagnitudeBits(double value) { return std::bit_cast<uint64_t>(value) << 1 >> 1; }

}  // namespace

uint32_t ResetSseControl() { return SetSseControlBits(kSseMasks, ~0u); }

uint32_t SetSseControlBits(uint32_t value, uint32_t mask) {
  const uint32_t previous = GetSseControl();
  RestoreSseControl(Merged(previous, value, mask));
  return previous;
}

uint32_t SetX87ControlBits(uint32_t value, uint32_t mask) {
  const uint32_t previous = GetX87Control();
  RestoreX87Control(Merged(previous, value, mask));
  return previous;
}

uint32_t GetAndClearX87Status() {
  const uint32_t status = GetX87Status();
  ClearX87Flags();
  return status;
}

void SetX87ControlIfDifferent(uint32_t value, uint32_t mask) {
  const uint32_t control = GetX87Control();
  // Skips the load when nothing would change. `value` must have no bits outside `mask`, or the two
  // never compare equal.
  if ((control & mask) != value) RestoreX87Control((control & ~mask) | value);
}

FloatControlWord SetFloatControl(FloatControlWord value, FloatControlWord mask) {
  const FloatControlWord merged = Merged(FromX87Control(GetX87Control()), value, mask);
  RestoreX87Control(ToX87Control(merged));
  return merged;
}

FloatControlWord GetFloatStatus() { return ExceptionsOf(GetX87Status()); }
FloatControlWord GetAndClearFloatStatus() { return ExceptionsOf(GetAndClearX87Status()); }

bool IsNaN64(double value) { return MagnitudeBits(value) > kInfinityBits; }
bool IsFinite64(double value) { return MagnitudeBits(value) < kInfinityBits; }

}  // namespace kroqw::probes
