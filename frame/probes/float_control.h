// Reading and changing the floating-point state of the calling thread. No export uses these.
#pragma once

#include <cstdint>

#include "frame/float_state.h"

namespace kroqw::probes {

// These return the register as it was. A "Bits" form takes the bits of `mask` from `value` and keeps the rest.
uint32_t ResetSseControl();  // all exceptions masked, round to nearest, no flushing, no flags
uint32_t SetSseControlBits(uint32_t value, uint32_t mask);
uint32_t SetX87ControlBits(uint32_t value, uint32_t mask);
uint32_t GetAndClearX87Status();

// Loads (control & ~mask) | value, unless the bits of `mask` already equal `value`.
void SetX87ControlIfDifferent(uint32_t value, uint32_t mask);

// The x87 state in a form that no processor dictates. An exception's bit is its mask in a control word, and its flag in
// a status word.
using FloatControlWord = uint32_t;

enum : FloatControlWord {
  FloatInexact = 0x1,
  FloatUnderflow = 0x2,
  FloatOverflow = 0x4,
  FloatZeroDivide = 0x8,
  FloatInvalid = 0x10,
  FloatDenormal = 0x80000,

  FloatRounding = 0x300,  // 0 is to nearest
  FloatRoundDown = 0x100,
  FloatRoundUp = 0x200,
  FloatRoundTowardZero = 0x300,

  FloatPrecision = 0x30000,  // 0 is 64 bits
  FloatPrecision53 = 0x10000,
  FloatPrecision24 = 0x20000,

  FloatInfinityControl = 0x40000,
};

// Takes the bits of `mask` from `value`, and returns the new state.
FloatControlWord SetFloatControl(FloatControlWord value, FloatControlWord mask);

FloatControlWord GetFloatStatus();
FloatControlWord GetAndClearFloatStatus();

// By the bits alone, so that they raise no exception.
bool IsNaN64(double value);
bool IsFinite64(double value);

}  // namespace kroqw::probes
