// What the processor supports, and its time-stamp counter. No export uses these: the library needs SSE3 and never asks.
// None executes an instruction that the processor lacks. IsVendorMatch and CoresPerPackage are in frame/cache_size.h.
#pragma once

#include <cstdint>

#include "frame/cache_size.h"

namespace kroqw::probes {

bool ProbeTrue();
bool HasTsc();
bool HasMmx();
bool HasSse();
bool HasSse2();
bool HasSse3();
bool HasSsse3();
bool HasSse41();
bool HasSse42();
bool HasMovbe();
bool HasMultipleLogical();
bool Has64BitMode();
bool HasDenormalsAreZero();

// Whether the operating system saves the wider registers.
bool HasAvxState();
bool HasAvx512State();

// The flags are 1 or 0.
struct ProcessorInfo {
  uint32_t family, stepping, model, processorType;
  uint32_t featureFlags;                          // EDX of leaf 1
  uint32_t cacheDescriptorsA, cacheDescriptorsD;  // EAX and EDX of leaf 2
  uint32_t hasMmx;
  uint32_t reserved;  // never written
  uint32_t hasSse, hasSse2, hasMultipleLogical, hasSse3, has64BitMode, hasSsse3;
  uint32_t coresPerPackage;
  uint32_t hasSse41, hasSse42;
  uint32_t extendedFamily, extendedModel;
  uint32_t hasMovbe, hasAvx, hasOsxsave;
};

void GetProcessorInfo(ProcessorInfo* info);

struct DescriptorEntry {
  uint32_t key, value;
};

inline constexpr uint32_t kNoDescriptor = 0xffffffff;

// The value of the first entry whose key has one of the processor's cache descriptors in its low byte, or
// kNoDescriptor. A key of 0 ends the table.
uint32_t LookupCacheDescriptor(const DescriptorEntry* table, CpuidFunction cpuid = Cpuid);

// "Serial" drains the pipeline before or after the read. The P forms also wait for all earlier instructions.
uint64_t ReadTimeStamp();
uint64_t ReadTimeStampSerialBefore();
uint64_t ReadTimeStampSerialAfter();
uint64_t ReadTimeStampPSerialBefore();
uint64_t ReadTimeStampPSerialAfter();

}  // namespace kroqw::probes
