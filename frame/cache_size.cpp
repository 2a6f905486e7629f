#include "frame/cache_size.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kroqw {
namespace {

struct CacheDescriptor {
  uint8_t descriptor;
  uint8_t sizeCode;  // m in the high four bits and e in the low four, for m * 2^(e + 18) bytes
};

// Largest first, which is the order of the search.
constexpr CacheDescriptor CacheDescriptorTable[] = {
    {0xEC, 0xC3},                                                                        // 24 MB
    {0xEB, 0x93},                                                                        // 18 MB
    {0x4D, 0x16},                                                                        // 16 MB
    {0xEA, 0x34}, {0x4C, 0x34},                                                          // 12 MB
    {0xE4, 0x15}, {0xDE, 0x15}, {0x4B, 0x15}, {0x47, 0x15},                              // 8 MB
    {0x4E, 0x33}, {0x4A, 0x33},                                                          // 6 MB
    {0xE3, 0x14}, {0xDD, 0x14}, {0xD8, 0x14}, {0x49, 0x14}, {0x29, 0x14}, {0x46, 0x14},  // 4 MB
    {0x48, 0x32},                                                                        // 3 MB
    {0xE2, 0x13}, {0xDC, 0x13}, {0xD7, 0x13}, {0xD2, 0x13},                              // 2 MB
    {0x25, 0x13}, {0x7D, 0x13}, {0x85, 0x13}, {0x45, 0x13},                              //
    {0xD6, 0x12}, {0xD1, 0x12}, {0x23, 0x12}, {0x87, 0x12},                              // 1 MB
    {0x7C, 0x12}, {0x78, 0x12}, {0x84, 0x12}, {0x44, 0x12},                              //
    {0xD0, 0x11}, {0x22, 0x11}, {0x7B, 0x11}, {0x80, 0x11}, {0x86, 0x11},                // 512 KB
    {0x3E, 0x11}, {0x7F, 0x11}, {0x83, 0x11}, {0x43, 0x11},
};

// A processor lists its caches under one of these leaves, one a subleaf, and in the same format under both.
constexpr uint32_t kCacheLeaves[] = {4, 0x8000001d};
constexpr uint32_t kMostCaches = 8;

// One entry of such a list.
struct ListedCache {
  CpuidRegisters registers;

  bool EndsList() const { return (registers.eax & 0x1f) == 0; }  // the type 0
  uint32_t CoresPerPackage() const { return (registers.eax >> 26) + 1; }
  uint64_t Bytes() const {
    const uint64_t ways = (registers.ebx >> 22) + 1, partitions = (registers.ebx >> 12 & 0x3ff) + 1;
    const uint64_t lineBytes = (registers.ebx & 0xfff) + 1, sets = uint64_t{registers.ecx} + 1;
    return ways * partitions * lineBytes * sets;
  }
};

uint64_t LargestListed(uint32_t leaf, CpuidFunction cpuid) {
  if (!HasLeaf(leaf, cpuid)) return 0;
  uint64_t largest = 0;
  for (uint32_t subleaf = 0; subleaf < kMostCaches; ++subleaf) {
    const ListedCache cache = {cpuid(leaf, subleaf)};
    if (cache.EndsList()) break;
    largest = std::max(largest, cache.Bytes());
  }
  return largest;
}

}  // namespace

bool HasLeaf(uint32_t leaf, CpuidFunction cpuid) { return leaf <= cpuid(leaf & 0x80000000, 0).eax; }

bool IsVendorMatch(CpuidFunction cpuid) {
  const CpuidRegisters vendor = cpuid(0, 0);
  return vendor.ebx == 0x756e6547 && vendor.edx == 0x49656e69 && vendor.ecx == 0x6c65746e;
}

// Read from the first entry of leaf 4's list, whatever its type.
uint32_t CoresPerPackage(CpuidFunction cpuid) {
  return HasLeaf(4, cpuid) ? ListedCache{cpuid(4, 0)}.CoresPerPackage() : 1;
}

std::array<uint8_t, 16> CacheDescriptors(CpuidFunction cpuid) {
  const CpuidRegisters leaf = cpuid(2, 0);
  if ((leaf.eax & 0xff) != 1) return {};  // how often the leaf must be asked
  const auto valid = [](uint32_t word) { return word >> 31 ? 0 : word; };
  return std::bit_cast<std::array<uint8_t, 16>>(
      std::array{valid(leaf.eax & ~0xffu), valid(leaf.ebx), valid(leaf.ecx), valid(leaf.edx)});
}

int32_t PerCoreCacheSize(CpuidFunction cpuid) {
  if (!IsVendorMatch(cpuid)) return 0;
  const auto descriptors = CacheDescriptors(cpuid);
  for (const auto [descriptor, sizeCode] : CacheDescriptorTable) {
    if (std::ranges::count(descriptors, descriptor) == 0) continue;
    return ((sizeCode >> 4) << ((sizeCode & 0xf) + 18)) / static_cast<int32_t>(CoresPerPackage(cpuid));
  }
  return 0;
}

uint64_t LargestListedCache(CpuidFunction cpuid) {
  for (const uint32_t leaf : kCacheLeaves) {
    if (const uint64_t largest = LargestListed(leaf, cpuid)) return largest;
  }
  return 0;
}

}  // namespace kroqw
