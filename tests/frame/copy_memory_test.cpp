/*
 * Checks the cache size worked out from CPUID answers, and that a block copy changes its block and
 * nothing around it. A pretended CPUID function answers from one global processor, so a test must
 * set that before it makes a call. The copy test uses it to choose a cache size and with it the
 * way large blocks are copied.
 */
#include "frame/copy_memory.h"

#include <gtest/gtest.h>

#include "frame/cache_size.h"
#include "tests/support/image.h"

namespace kroqw::testing {
namespace {

constexpr int kKiB = 1024;
// The first register is the highest leaf on offer, here 4; the others identify the vendor.
constexpr CpuidRegisters kVendor = {4, 0x756e6547, 0x6c65746e, 0x49656e69};

struct Processor {
  CpuidRegisters leaf0, leaf2;
  uint32_t cores;
};

Processor processor;

CpuidRegisters PretendedCpuid(uint32_t leaf, uint32_t /*subleaf*/) {
  // Leaf 4 holds the number of cores less one in its top six bits.
  return leaf == 0 ? processor.leaf0 : leaf == 2 ? processor.leaf2 : CpuidRegisters{(processor.cores - 1) << 26};
}

TEST(PerCoreCacheSize, ReadsTheDescriptors) {
  constexpr CpuidRegisters kWithoutLeaf4 = {2, kVendor.ebx, kVendor.ecx, kVendor.edx};
  // The size is shared among the cores: 0x4e with four cores gives 1536 KiB, a quarter of 6144.
  // Without leaf 4 the cores are not counted, so eight of them still give 512 KiB.
  const std::pair<Processor, int> cases[] = {
      {{kVendor, {0x4901}, 2}, 2048 * kKiB},
      {{kVendor, {0x7b01, 0, 0x00ec0000, 0x44}, 1}, 24576 * kKiB},  // the largest wins
      {{kVendor, {0x01, 0, 0, 0x4e000000}, 4}, 1536 * kKiB},
      {{kWithoutLeaf4, {0x4301}, 8}, 512 * kKiB},
      {{kVendor, {0x01, 0x80000049}, 1}, 0},  // a register marked as holding none
      {{kVendor, {0x4902}, 1}, 0},            // a leaf that must be asked twice
      {{kVendor, {0xff01}, 1}, 0},
      {{{4, 1, 2, 3}, {0x4901}, 1}, 0},  // another vendor
  };
  for (const auto& [pretended, size] : cases) {
    processor = pretended;
    EXPECT_EQ(PerCoreCacheSize(PretendedCpuid), size) << "leaf 2 " << std::hex << pretended.leaf2.eax;
  }
}

TEST(CopyMemoryBlock, CopiesExactlyTheBlock) {
  processor = {kVendor, {0x4301}, 1};  // a small cache, so that the large blocks are streamed
  Random random;
  for (const int count : {0, 1, 7, 63, 64, 65, 512 * kKiB, 512 * kKiB + 15, 800 * kKiB + 21}) {
    for (const int offset : {0, 1, 11, 15}) {
      const GuardedBuffer src(count), dst(offset + count + 16, Flush::AtStart);
      random.Fill(src.Bytes());
      random.Fill(dst.Bytes());
      Bytes expected(dst.Bytes().begin(), dst.Bytes().end());
      std::copy_n(src.data(), count, expected.begin() + offset);

      uint8_t* block = dst.data() + offset;
      EXPECT_EQ(CopyMemoryBlock(src.data(), block, count, PretendedCpuid), block);
      // Copying a block onto itself must leave it as it is; the comparison below covers both
      // calls.
      EXPECT_EQ(CopyMemoryBlock(block, block, count), block);
      EXPECT_TRUE(std::ranges::equal(dst.Bytes(), expected)) << count << " bytes at offset " << offset;
    }
  }
}

}  // namespace
}  // namespace kroqw::testing
