// The floating-point control and status registers of the calling thread: MXCSR, and the x87 unit's two words.
//
// No load or store moves across these accessors, but the compiler may move arithmetic on values that it already holds.
// Work that needs another mode must therefore start from memory, or lie in a function of another file.
#pragma once

#include <cstdint>

namespace kroqw {

// The fields of MXCSR.
inline constexpr uint32_t kSseFlags = 0x003f;  // invalid, denormal, divide-by-zero, overflow, underflow, precision
inline constexpr uint32_t kSsePrecisionFlag = 0x0020;
inline constexpr uint32_t kSseDenormalsAreZero = 0x0040;
inline constexpr uint32_t kSseMasks = 0x1f80;
inline constexpr uint32_t kSseRounding = 0x6000;
inline constexpr uint32_t kSseFlushToZero = 0x8000;
inline constexpr uint32_t kSseControls = kSseDenormalsAreZero | kSseMasks | kSseRounding | kSseFlushToZero;

// The values of the rounding field.
enum SseRoundingMode : uint32_t { RoundToNearest = 0, RoundDown = 0x2000, RoundUp = 0x4000, RoundTowardZero = 0x6000 };

inline uint32_t GetSseControl() {
  uint32_t value;
  asm volatile("stmxcsr %0" : "=m"(value) : : "memory");
  return value;
}

inline void RestoreSseControl(uint32_t value) { asm volatile("ldmxcsr %0" : : "m"(value) : "memory"); }

// The six exceptions: their masks in the x87 control word, and their flags in the status word.
inline constexpr uint16_t kX87Exceptions = 0x003f;

inline uint16_t GetX87Control() {
  uint16_t value;
  asm volatile("fnstcw %0" : "=m"(value) : : "memory");
  return value;
}

inline void RestoreX87Control(uint16_t value) { asm volatile("fldcw %0" : : "m"(value) : "memory"); }

inline uint16_t GetX87Status() {
  uint16_t value;
  asm volatile("fnstsw %0" : "=a"(value) : : "memory");
  return value;
}

inline void ClearX87Flags() { asm volatile("fnclex" : : : "memory"); }

}  // namespace kroqw
