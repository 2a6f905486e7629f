/*
 * Compares the primitives that move, mask and fill bytes with plain loops. A test gives
 * ExpectSameMove the sizes of both rows as functions of the count, the primitive, and a loop that
 * says what it should do. Both start from the same random destination, and whole buffers are
 * compared, so a stray write inside the buffer shows as a difference and one past a guarded end as
 * a crash.
 */
#include "frame/primitives/moves.h"

#include <gtest/gtest.h>

#include "tests/support/image.h"

namespace kroqw::testing {
namespace {

using namespace primitives;

// Random bytes against a guard page: at their end, or `offset` bytes from their start.
struct Row {
  Row(size_t size, int offset, Random& random)
      : buffer(size + std::max(offset, 0), offset < 0 ? Flush::AtEnd : Flush::AtStart),
        data(buffer.data() + std::max(offset, 0)) {
    random.Fill(buffer.Bytes());
  }

  // Must stay ahead of `data`, whose initializer reads it: members are initialized in the order of
  // their declaration.
  GuardedBuffer buffer;
  uint8_t* data;
};

// move(src, dst, count) must do to the destination what judge(src, dst, count) does, and nothing to what follows it.
void ExpectSameMove(auto srcBytes, auto dstBytes, auto move, auto judge) {
  Random random;
  // Counts start at 1 because sizes such as 4 * count - 3 would be negative at 0.
  for (int count = 1; count < 90; ++count) {
    for (int offset = -1; offset < 16; ++offset) {
      // The factor 7 gives the source another alignment than the destination: offsets 1, 2, 3
      // become 7, 14, 5. Being odd, it still reaches all sixteen.
      const Row src(srcBytes(count), offset < 0 ? -1 : offset * 7 % 16, random);
      // The 16 spare bytes show writes past the row. At offset -1 there are none, as the row must
      // end at the guard page.
      const Row dst(dstBytes(count) + (offset < 0 ? 0 : 16), offset, random);
      Bytes expected(dst.buffer.Bytes().begin(), dst.buffer.Bytes().end());
      judge(src.data, expected.data() + std::max(offset, 0), count);
      move(src.data, dst.data, count);
      ASSERT_TRUE(std::ranges::equal(dst.buffer.Bytes(), expected)) << "count " << count << ", offset " << offset;
    }
  }
}

// `less` cuts off what follows the last sample: Times(4, 3) gives 5 bytes for two pixels, so
// touching the rest of the second pixel hits the guard page.
auto Times(int bytes, int less = 0) {
  return [=](int count) { return count * bytes - less; };
}

TEST(Moves, InsertAndExtractOneChannel) {
  ExpectSameMove(Times(1), Times(4, 3), InsertChannel8u_C4, [](uint8_t* src, uint8_t* dst, int count) {
    for (int x = 0; x < count; ++x) dst[4 * x] = src[x];
  });
  ExpectSameMove(Times(4, 3), Times(1), ExtractChannel8u_C4, [](uint8_t* src, uint8_t* dst, int count) {
    for (int x = 0; x < count; ++x) dst[x] = src[4 * x];
  });
}

template <class T>
void ExpectThreeOfFour() {
  // CopyThreeOfFour counts samples, not pixels, hence the 4 * count below.
  constexpr int kPixel = 4 * sizeof(T);
  ExpectSameMove(
      Times(kPixel), Times(kPixel),
      [](void* src, void* dst, int count) { CopyThreeOfFour(static_cast<T*>(src), static_cast<T*>(dst), 4 * count); },
      [](uint8_t* src, uint8_t* dst, int count) {
        for (int x = 0; x < count; ++x) std::copy_n(src + x * kPixel, 3 * sizeof(T), dst + x * kPixel);
      });
}

TEST(Moves, CopyThreeChannelsOfFour) {
  ExpectThreeOfFour<uint8_t>();
  ExpectThreeOfFour<uint16_t>();
}

// Long runs that are empty, full and mixed.
GuardedBuffer Mask(int count) {
  GuardedBuffer mask(count);
  // Both sides of the top bit, so that a mask test looking at that bit alone would fail on 1 and
  // 127.
  constexpr uint8_t kSelecting[] = {1, 127, 128, 255};
  for (int x = 0; x < count; ++x) {
    // Run 0 is clear, run 1 has a gap at every fifth pixel and run 2 is full. Adding the count
    // varies which comes first: a count of 36 has 35 clear pixels, then one from a mixed run.
    const int run = (x / 35 + count) % 3;
    mask.data()[x] = run == 0 || (run == 1 && x % 5 == 2) ? 0 : kSelecting[x % 4];
  }
  return mask;
}

template <class T, int kChannels>
void ExpectMaskedMoves() {
  constexpr int kPixel = kChannels * sizeof(T);
  for (const bool copies : {false, true}) {
    SCOPED_TRACE(std::to_string(kPixel) + (copies ? " bytes copied" : " bytes set"));
    const auto move = copies ? CopyMasked<T, kChannels> : SetMasked<T, kChannels>;
    // Setting reads a single pixel, so its source is just that long however large the count.
    ExpectSameMove([&](int count) { return copies ? count * kPixel : kPixel; }, Times(kPixel),
                   [&](void* src, void* dst, int count) {
                     move(static_cast<T*>(src), static_cast<T*>(dst), count, Mask(count).data());
                   },
                   [&](uint8_t* src, uint8_t* dst, int count) {
                     // Mask depends on the count alone, so this is the same mask that the
                     // primitive was given.
                     const GuardedBuffer mask = Mask(count);
                     for (int x = 0; x < count; ++x) {
                       if (mask.data()[x] != 0) std::copy_n(src + (copies ? x * kPixel : 0), kPixel, dst + x * kPixel);
                     }
                   });
  }
}

TEST(Moves, SetAndCopyWhatTheMaskSelects) {
  ExpectMaskedMoves<uint8_t, 1>();
  ExpectMaskedMoves<uint8_t, 3>();
  ExpectMaskedMoves<uint16_t, 1>();
  ExpectMaskedMoves<uint16_t, 3>();
  ExpectMaskedMoves<uint32_t, 1>();
  ExpectMaskedMoves<uint32_t, 3>();
}

template <int kBytes>
void ExpectFill() {
  // That is 48 or 16 bytes, a whole number of patterns, and 15 more, so that 16 bytes can be read
  // from any start within the whole patterns.
  const GuardedBuffer pattern(kBytes % 3 == 0 ? 63 : 31);
  for (size_t k = 0; k < pattern.size(); ++k) pattern.data()[k] = 1 + k % kBytes;
  for (const uint32_t streaming : {0, 2}) {
    SCOPED_TRACE(std::to_string(kBytes) + " bytes, streaming " + std::to_string(streaming));
    ExpectSameMove(
        Times(0), Times(kBytes, kBytes),
        [&](void*, uint8_t* dst, int count) {
          // One less than the count, so that an empty fill is covered too.
          FillPattern<kBytes>(pattern.data(), dst, (count - 1) * kBytes, streaming);
        },
        [](void*, uint8_t* dst, int count) {
          for (int k = 0; k < (count - 1) * kBytes; ++k) dst[k] = 1 + k % kBytes;
        });
  }
}

TEST(Moves, FillWithPatterns) {
  ExpectFill<2>();
  ExpectFill<3>();
  ExpectFill<4>();
  ExpectFill<6>();
  ExpectFill<8>();
  ExpectFill<12>();
  ExpectFill<16>();
}

}  // namespace
}  // namespace kroqw::testing
