/*
 * Raises floats to a constant exponent by choosing a routine from the exponent's exact bits. Small
 * whole powers are multiplied out here, and the others go to kernels that need the default
 * floating-point mode. A guard sets that mode for the length of the call and gives the caller's
 * back afterwards.
 */
#include "transforms/power/pow_const.h"

#include "frame/float_state.h"
#include "transforms/float_vectors.h"
#include "transforms/power/kernels.h"

namespace kroqw::transforms {
namespace {

// While it lives, every exception is masked, rounding is to nearest, and denormals are honoured.
class FloatStateGuard {
 public:
  FloatStateGuard() {
    if (ChangesX87()) {
      ClearX87Flags();
      RestoreX87Control(x87_ | kX87Exceptions);
    }
    if (ChangesSse()) RestoreSseControl((sse_ & ~kSseControls) | kSseMasks);
  }

  FloatStateGuard(const FloatStateGuard&) = delete;

  ~FloatStateGuard() {
    // The flags go first: one still raised when the caller's unmasked control word returns would
    // trap at a later x87 instruction.
    ClearX87Flags();
    if (ChangesX87()) RestoreX87Control(x87_);

    constexpr uint32_t kCleared = kSseFlags & ~kSsePrecisionFlag;  // even those that the caller had raised
    if (ChangesSse()) {
      // The saved word holds flags as well as controls, so those raised during the call vanish
      // with it.
      RestoreSseControl(sse_);
    } else if (const uint32_t now = GetSseControl(); now & kCleared) {
      RestoreSseControl(now & ~kCleared);
    }
  }

 private:
  bool ChangesX87() const { return (x87_ & kX87Exceptions) != kX87Exceptions; }
  bool ChangesSse() const { return (sse_ & kSseControls) != kSseMasks; }

  // Members are initialised before the constructor's body runs, so both words are the caller's.
  const uint16_t x87_ = GetX87Control();
  const uint32_t sse_ = GetSseControl();
};

// One factor after another: squaring would round differently. The first power keeps every bit, even of a NaN.
Status PowConstInteger(const float* src, int exponent, float* dst, int32_t count) {
  MapFloats(src, dst, count, [exponent](auto x) {
    auto product = x;
    for (int k = 1; k < exponent; ++k) product *= x;
    return product;
  });
  return StatusOk;
}

Status PowConstMinusInteger(const float* src, int magnitude, float* dst, int32_t count) {
  // The second pass works in place on the powers: for x = 2 and magnitude 3, dst holds 8 and then
  // 0.125.
  PowConstInteger(src, magnitude, dst, count);
  return PowConstMinusOne(dst, dst, count);
}

Status PowConstZero(float* dst, int32_t count) {
  for (ptrdiff_t k = 0; k < count; ++k) Store(dst + k, 1.0f);
  return StatusOk;
}

// Floats cannot be case labels, but their bits can; hence the separate label for -0.0f.
constexpr uint32_t Bits(float v) { return As<uint32_t>(v); }

}  // namespace

Status PowConstVector(const float* src, float exponent, float* dst, int32_t count) {
  // The size is tested first, so a null pointer with a count of 0 gives StatusBadSize.
  if (count < 1) return StatusBadSize;
  if (!src || !dst) return StatusNullPointer;

  const FloatStateGuard guard;
  switch (Bits(exponent)) {
    case Bits(0.0f):
    case Bits(-0.0f): return PowConstZero(dst, count);
    case Bits(1):
    case Bits(2):
    case Bits(3):
    case Bits(4):
    case Bits(5):
    case Bits(6):
    case Bits(7):
    case Bits(8):
    case Bits(9): return PowConstInteger(src, Truncate(exponent), dst, count);
    case Bits(-1): return PowConstMinusOne(src, dst, count);
    case Bits(-2):
    case Bits(-3):
    case Bits(-4): return PowConstMinusInteger(src, -Truncate(exponent), dst, count);
    case Bits(-0.5f): return PowConstMinusHalf(src, dst, count);
    case Bits(0.5f): return PowConstHalf(src, dst, count);
    case Bits(1.5f): return PowConstThreeHalves(src, dst, count);
    // Matches are exact, so 10, -5 and 0.25 all end up here.
    default: return PowConstGeneral(src, exponent, dst, count);
  }
}

}  // namespace kroqw::transforms
