// Sixteen 8-bit pixels as eight pairs in 16-bit lanes: the even pixels in one vector, the odd pixels in another.
//
// This is the cheapest way between bytes and 16-bit lanes, since a pair of n-channel pixels is n 16-bit words. It also
// puts the two pixels that share a chroma sample in the same lane.
#pragma once

#include "frame/simd/interleave.h"

namespace kroqw {

inline constexpr int kPairBlock = 16;  // pixels

template <class T>
struct Pairs {
  T even, odd;
};

template <size_t kChannels = 3>
using PixelPairs = Pairs<Pixel<I16x8, kChannels>>;

inline Pairs<I16x8> LoadSamplePairs(const uint8_t* from) {
  const auto bytes = Load<U8x16>(from);
  return {EvenBytes(bytes), OddBytes(bytes)};
}

// Byte pairs (low, high), each limited to 0..255. lanes: (low0 high0) (low1 high1) ... (low7 high7)
inline U16x8 JoinBytes(I16x8 low, I16x8 high) {
  return As<U16x8>(InterleaveLow(Narrow<uint8_t>(low, low), Narrow<uint8_t>(high, high)));
}

inline void StoreSamplePairs(uint8_t* to, Pairs<I16x8> samples) { Store(to, JoinBytes(samples.even, samples.odd)); }

// Two pixels of n bytes are one pixel of n 16-bit words. For three channels:
//   lanes: words (r0 g0) (r2 g2) ... | (b0 r1) (b2 r3) ... | (g1 b1) (g3 b3) ...
//       -> even r0 r2 ... | g0 g2 ... | b0 b2 ...   and odd r1 r3 ... | g1 g3 ... | b1 b3 ...
template <size_t kChannels>
inline PixelPairs<kChannels> LoadPixelPairs(const uint8_t* from) {
  const auto words = LoadInterleaved<uint16_t, kChannels>(from);
  const auto byte = [&](int k) { return k % 2 == 0 ? EvenBytes(words[k / 2]) : OddBytes(words[k / 2]); };
  return {MakeArray<kChannels>(byte), MakeArray<kChannels>([&](int k) { return byte(kChannels + k); })};
}

// The 16-bit words of each pair, every sample limited to 0..255: the inverse of LoadPixelPairs.
template <size_t kChannels>
inline std::array<U16x8, kChannels> WordsOf(const PixelPairs<kChannels>& pairs) {
  const auto byte = [&](size_t k) { return k < kChannels ? pairs.even[k] : pairs.odd[k - kChannels]; };
  std::array<U16x8, kChannels> words;
  constexpr size_t kHalf = kChannels / 2;
  Repeat<kHalf>([&](size_t k) {  // two words from two packs
    const size_t other = k + kHalf;
    const U8x16 low = Narrow<uint8_t>(byte(2 * k), byte(2 * other));
    const U8x16 high = Narrow<uint8_t>(byte(2 * k + 1), byte(2 * other + 1));
    words[k] = As<U16x8>(InterleaveLow(low, high));
    words[other] = As<U16x8>(InterleaveHigh(low, high));
  });
  if constexpr (kChannels % 2 == 1) words.back() = JoinBytes(byte(2 * kChannels - 2), byte(2 * kChannels - 1));
  return words;
}

}  // namespace kroqw
