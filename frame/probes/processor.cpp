/*
 * Answers questions about the processor from CPUID, and reads the time-stamp counter with
 * different degrees of ordering. The feature tests query CPUID anew on each call and keep no
 * state. Instructions that may be absent are used only after a check: XGETBV after HasOsxsave,
 * RDTSCP after HasRdtscp.
 */
#include "frame/probes/processor.h"

#include <x86intrin.h>

#include <algorithm>

#include "frame/float_state.h"

namespace kroqw::probes {
namespace {

// `count` must stay below 32, since a shift by the full width is undefined. Bits(0x00100800, 16,
// 8) is 0x10.
constexpr uint32_t Bits(uint32_t word, int first, int count = 1) { return (word >> first) & ((1u << count) - 1); }

CpuidRegisters Features() { return Cpuid(1, 0); }

CpuidRegisters ExtendedFeatures() {
  constexpr uint32_t kHighestLeaf = 0x80000000, kLeaf = 0x80000001;
  // The highest extended leaf is asked for first; without leaf 0x80000001 the registers are zero,
  // and every flag taken from them reads as absent.
  return Cpuid(kHighestLeaf, 0).eax >= kLeaf ? Cpuid(kLeaf, 0) : CpuidRegisters{};
}

bool HasOsxsave() { return Bits(Features().ecx, 27); }
bool HasAvx() { return Bits(Features().ecx, 28); }
bool HasRdtscp() { return Bits(ExtendedFeatures().edx, 27); }

bool SavesState(uint32_t components) {
  if (!HasOsxsave()) return false;
  uint32_t enabled;
  asm volatile("xgetbv" : "=a"(enabled) : "c"(0) : "edx");
  return (enabled & components) == components;
}

void Serialize() {
  uint32_t leaf = 0;
  asm volatile("cpuid" : "+a"(leaf) : : "ebx", "ecx", "edx", "memory");
}

uint64_t ReadAfterEarlierInstructions(bool hasRdtscp) {
  unsigned core;
  // RDTSCP itself waits for earlier instructions. RDTSC does not, so it needs the fence in front.
  if (hasRdtscp) return __rdtscp(&core);
  _mm_lfence();
  return __rdtsc();
}

}  // namespace

bool ProbeTrue() { return true; }
bool HasTsc() { return Bits(Features().edx, 4); }
bool HasMmx() { return Bits(Features().edx, 23); }
bool HasSse() { return Bits(Features().edx, 25); }
bool HasSse2() { return Bits(Features().edx, 26); }
bool HasSse3() { return Bits(Features().ecx, 0); }
bool HasSsse3() { return Bits(Features().ecx, 9); }
bool HasSse41() { return Bits(Features().ecx, 19); }
bool HasSse42() { return Bits(Features().ecx, 20); }
bool HasMovbe() { return Bits(Features().ecx, 22); }
bool HasMultipleLogical() { return Bits(Features().edx, 28) && Bits(Features().ebx, 16, 8) > 1; }
bool Has64BitMode() { return Bits(ExtendedFeatures().edx, 29); }
// Components 1 and 2 are the XMM registers and the upper halves of the YMM registers; both must be
// enabled.
bool HasAvxState() { return HasAvx() && SavesState(0b110); }
bool HasAvx512State() { return SavesState(0b11100000); }

bool HasDenormalsAreZero() {
  constexpr int kWritableBits = 7;  // the word of the saved state that says which bits MXCSR has
  // FXSAVE writes 512 bytes and requires 16-byte alignment. A processor that leaves the mask word
  // 0 gives false.
  alignas(16) uint32_t state[128] = {};
  asm volatile("fxsave %0" : "+m"(state));
  return state[kWritableBits] & kSseDenormalsAreZero;
}

void GetProcessorInfo(ProcessorInfo* info) {
  const CpuidRegisters features = Features(), descriptors = Cpuid(2, 0);
  // The fields are stored raw, with the extended parts separate. For EAX 0x000306a9 that is
  // stepping 9, model 10, family 6 and extended model 3.
  info->stepping = Bits(features.eax, 0, 4);
  info->model = Bits(features.eax, 4, 4);
  info->family = Bits(features.eax, 8, 4);
  info->processorType = Bits(features.eax, 12, 2);
  info->extendedModel = Bits(features.eax, 16, 4);
  info->extendedFamily = Bits(features.eax, 20, 8);
  info->featureFlags = features.edx;
  info->cacheDescriptorsA = descriptors.eax;
  info->cacheDescriptorsD = descriptors.edx;
  info->coresPerPackage = CoresPerPackage();
  info->hasMmx = HasMmx();
  info->hasSse = HasSse();
  info->hasSse2 = HasSse2();
  info->hasSse3 = HasSse3();
  info->hasSsse3 = HasSsse3();
  info->hasSse41 = HasSse41();
  info->hasSse42 = HasSse42();
  info->hasMovbe = HasMovbe();
  info->hasAvx = HasAvx();
  info->hasOsxsave = HasOsxsave();
  info->hasMultipleLogical = HasMultipleLogical();
  info->has64BitMode = Has64BitMode();
}

uint32_t LookupCacheDescriptor(const DescriptorEntry* table, CpuidFunction cpuid) {
  const auto descriptors = CacheDescriptors(cpuid);
  for (; table->key != 0; ++table) {
    const auto descriptor = static_cast<uint8_t>(table->key);
    // Table order decides when several entries match. A key such as 0x100 is skipped because its
    // low byte is 0, but does not end the table.
    if (descriptor != 0 && std::ranges::count(descriptors, descriptor) > 0) return table->value;
  }
  return kNoDescriptor;
}

uint64_t ReadTimeStamp() { return __rdtsc(); }

uint64_t ReadTimeStampSerialBefore() {
  Serialize();
  return ReadTimeStamp();
}

uint64_t ReadTimeStampSerialAfter() {
  // Reading first and serializing second keeps later instructions from starting before the read.
  const uint64_t counter = ReadTimeStamp();
  Serialize();
  return counter;
}

uint64_t ReadTimeStampPSerialBefore() {
  // Asked before serializing, so that the CPUID queries do not fall between that and the read.
  const bool hasRdtscp = HasRdtscp();
  Serialize();
  return ReadAfterEarlierInstructions(hasRdtscp);
}

uint64_t ReadTimeStampPSerialAfter() {
  const uint64_t counter = ReadAfterEarlierInstructions(HasRdtscp());
  Serialize();
  return counter;
}

}  // namespace kroqw::probes
