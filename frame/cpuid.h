// The processor's identification instruction.
#pragma once

#include <cpuid.h>

#include <cstdint>

namespace kroqw {

struct CpuidRegisters {
  uint32_t eax, ebx, ecx, edx;
};

inline CpuidRegisters Cpuid(uint32_t leaf, uint32_t subleaf) {
  CpuidRegisters r;
  __cpuid_count(leaf, subleaf, r.eax, r.ebx, r.ecx, r.edx);
  return r;
}

// Code that interprets the answers takes the instruction as an argument, so that tests can stand in for a processor.
using CpuidFunction = CpuidRegisters (*)(uint32_t leaf, uint32_t subleaf);

}  // namespace kroqw
