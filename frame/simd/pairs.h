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

// Samples of one plane in lanes twice as wide: sixteen bytes in 16-bit lanes, or eight 16-bit samples in 32-bit ones.
inline Pairs<I16x8> LoadSamplePairs(const uint8_t* from) {
  const auto bytes = Load<U8x16>(from);
  return {EvenBytes(bytes), OddBytes(bytes)};
}

// Sixteen samples of one plane, the even ones and the odd ones, in 16-bit lanes whatever their size.
inline Pairs<U16x8> LoadPairsInWords(const uint8_t* from) {
  const auto [even, odd] = LoadSamplePairs(from);
  return {As<U16x8>(even), As<U16x8>(odd)};
}

inline Pairs<U16x8> LoadPairsInWords(const uint16_t* from) {
  const auto [even, odd] = LoadInterleaved<uint16_t, 2>(from);
  return {even, odd};
}

// The two 16-bit halves of each 32-bit word. lanes: s0 s2 s4 s6 and s1 s3 s5 s7
inline Pairs<I32x4> SamplePairs(U32x4 words) { return {As<I32x4>(words & 0xffff), As<I32x4>(words >> 16)}; }

inline Pairs<I32x4> LoadSamplePairs(const uint16_t* from) { return SamplePairs(Load<U32x4>(from)); }

// The inverse of SamplePairs, for lanes within 0..65535.
inline U32x4 JoinSamplePairs(I32x4 even, I32x4 odd) { return As<U32x4>(even) | As<U32x4>(odd) << 16; }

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

// Three-channel pixels from pairs whose samples lie within 0..255 already, which spares the packs of WordsOf.
//   lanes: words (r0 g0) (r2 g2) ... | (b0 r1) (b2 r3) ... | (g1 b1) (g3 b3) ..., as LoadPixelPairs reads them
inline void StorePixelPairs(uint8_t* to, const Pairs<Pixel<U16x8>>& pairs) {
  const auto& [even, odd] = pairs;
  StoreInterleaved(to, Pixel<U16x8>{even[0] | even[1] << 8, even[2] | odd[0] << 8, odd[1] | odd[2] << 8});
}

// Sixteen three-channel pixels of 16-bit samples, from pairs in the samples' own lanes.
//   lanes: r0 r1 ... r7 | g0 g1 ... g7 | b0 b1 ... b7, then the same for pixels 8 to 15
inline void StorePixelPairs(uint16_t* to, const Pairs<Pixel<U16x8>>& pairs) {
  StoreInterleaved(to, MakeArray<3>([&](int k) { return InterleaveLow(pairs.even[k], pairs.odd[k]); }));
  StoreInterleaved(to + 3 * kLanes<uint16_t>,
                   MakeArray<3>([&](int k) { return InterleaveHigh(pairs.even[k], pairs.odd[k]); }));
}

// Three-channel pixels: the even ones of `even` and the odd ones of `odd`. The six samples of a pair go as three of
// double width, so the masks that pick them also begin to interleave them.
//   lanes: (r0 g0) (r2 g2) ... | (b0 r1) (b2 r3) ... | (g1 b1) (g3 b3) ..., in samples of double width
template <Vector V>
inline void StoreAlternately(LaneOf<V>* to, Pixel<V> even, Pixel<V> odd) {
  using Double = Vec<interleave::Unsigned<2 * sizeof(LaneOf<V>)>>;
  using Halves = interleave::Halves<Double>;
  const auto e = AllAs<Double>(even), o = AllAs<Double>(odd);
  const Double first = (e[0] & Halves::kLow) | (e[1] << Halves::kBits);
  const Double second = (e[2] & Halves::kLow) | (o[0] & Halves::kHigh);
  const Double third = (o[1] >> Halves::kBits) | (o[2] & Halves::kHigh);
  StoreInterleaved(to, std::array{first, second, third});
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
