// Loads and stores of interleaved pixels, one channel a vector, for one to four channels of any sample type.
// Each moves kLanes<T> pixels and touches exactly their bytes.
#pragma once

#include "frame/simd/shuffle.h"
#include "frame/simd/vector.h"

namespace kroqw {
namespace interleave {

// Interleaves the first half of all lanes with the second half. Repeated, it transposes: log2(kCount) rounds take
// channels to pixels, and log2(lanes) rounds take pixels to channels. For four channels a b c d in 32-bit lanes:
//   lanes: a0 a1 a2 a3 | b0 b1 b2 b3 | c0 c1 c2 c3 | d0 d1 d2 d3
//       -> a0 c0 a1 c1 | a2 c2 a3 c3 | b0 d0 b1 d1 | b2 d2 b3 d3
//       -> a0 b0 c0 d0 | a1 b1 c1 d1 | a2 b2 c2 d2 | a3 b3 c3 d3
template <int kRounds, Vector V, size_t kCount>
inline std::array<V, kCount> Riffle(std::array<V, kCount> v) {
  Repeat<kRounds>([&](int) {
    v = MakeArray<kCount>([&](int k) {
      return k % 2 == 0 ? InterleaveLow(v[k / 2], v[(k + kCount) / 2]) : InterleaveHigh(v[k / 2], v[(k + kCount) / 2]);
    });
  });
  return v;
}

template <size_t kBytes>
using Unsigned = std::conditional_t<kBytes == 2, uint16_t, uint32_t>;

// SSE3 has no byte shuffle, so three narrow channels go by way of wider ones: two pixels a0 b0 c0 a1 b1 c1 are also
// one pixel of three double-width samples (a0 b0) (c0 a1) (b1 c1). Masks and shifts convert between the two:
//   lanes of the wide pixels:   (a0 b0) (a2 b2) ... | (c0 a1) (c2 a3) ... | (b1 c1) (b3 c3) ...
//   lanes of the wide channels: (a0 a1) (a2 a3) ... | (b0 b1) (b2 b3) ... | (c0 c1) (c2 c3) ...
// with the first sample of each pair in the low half.
// (Measured in whole exports, loads by overlapping 8-byte moves were 3% slower, and by a cascade of unpacks 10%.)
template <Vector Wide>
struct Halves {
  static constexpr int kBits = 4 * sizeof(LaneOf<Wide>);
  static constexpr LaneOf<Wide> kLow = (1 << kBits) - 1;
  static constexpr LaneOf<Wide> kHigh = kLow << kBits;

  static Pixel<Wide> ToChannels(const Pixel<Wide>& v) {
    return {(v[0] & kLow) | (v[1] & kHigh), (v[0] >> kBits) | (v[2] << kBits), (v[1] & kLow) | (v[2] & kHigh)};
  }
  static Pixel<Wide> FromChannels(const Pixel<Wide>& v) {
    return {(v[0] & kLow) | (v[1] << kBits), (v[2] & kLow) | (v[0] & kHigh), (v[1] >> kBits) | (v[2] & kHigh)};
  }
};

template <class T>
inline Pixel<Vec<T>> LoadThree(const uint8_t* from) {
  using V = Vec<T>;
  if constexpr (sizeof(T) < 4) {
    using Wide = Unsigned<2 * sizeof(T)>;
    return AllAs<V>(Halves<Vec<Wide>>::ToChannels(LoadThree<Wide>(from)));
  } else {
    // Loads that start at channel k have it in their first lane, and with four lanes also in their last.
    // lanes, channel k of pixels 0 to 3: k0 . . k1 and k2 . . k3, picked to k0 k1 k2 k3 (two lanes: k0 and k1)
    return MakeArray<3>([&](int k) {
      const uint8_t* channel = from + k * sizeof(T);
      if constexpr (sizeof(T) == 4) return Pick<0, 3, 0, 3>(Load<V>(channel), Load<V>(channel + 24));
      if constexpr (sizeof(T) == 8) return V{Load<T>(channel), Load<T>(channel + 24)};
    });
  }
}

inline void StoreThreeWords(uint8_t* to, const Pixel<U16x8>& v) {
  // Each pixel is padded to eight bytes and stored so that the next one overwrites the padding. (Going by way of
  // 32-bit samples, as the load does, was up to 8% slower.)
  // lanes: a0 b0 c0 c0 a1 b1 c1 c1 | a2 b2 c2 c2 a3 b3 c3 c3 | a4 ... | a6 b6 c6 c6 a7 b7 c7 c7
  const auto padded = Riffle<2>(std::array{v[0], v[1], v[2], v[2]});
  Repeat<3>([&](int k) {
    StoreLow(to + 12 * k, padded[k]);
    StoreHigh(to + 12 * k + 6, padded[k]);
  });
  // The last store must end with the last pixel, so it starts at the padding before it, which repeats channel 2.
  StoreLow(to + 36, padded[3]);
  StoreLow(to + 40, ShiftLanesDown<3>(padded[3]));  // lanes: c6 a7 b7 c7
}

template <Vector V>
inline std::array<V, 3> InterleaveThree(const Pixel<V>& v) {
  constexpr size_t kSize = sizeof(LaneOf<V>);
  const auto [a, b, c] = v;
  if constexpr (kSize < 4) {
    using Wide = Vec<Unsigned<2 * kSize>>;
    return AllAs<V>(InterleaveThree(Halves<Wide>::FromChannels(AllAs<Wide>(v))));
  } else if constexpr (kSize == 4) {
    // lanes: ab = a0 a2 b0 b2, bc = b1 b3 c1 c3, ca = c0 c2 a1 a3
    const V ab = Pick<0, 2, 0, 2>(a, b), bc = Pick<1, 3, 1, 3>(b, c), ca = Pick<0, 2, 1, 3>(c, a);
    // lanes: a0 b0 c0 a1 | b1 c1 a2 b2 | c2 a3 b3 c3
    return {Pick<0, 2, 0, 2>(ab, ca), Pick<0, 2, 1, 3>(bc, ab), Pick<1, 3, 1, 3>(ca, bc)};
  } else {
    return {V{a[0], b[0]}, V{c[0], a[1]}, V{b[1], c[1]}};  // lanes: a0 b0 | c0 a1 | b1 c1
  }
}

}  // namespace interleave

// The channels of the interleaved pixels in `v`, for one, two or four channels.
template <Vector V, size_t kChannels>
inline Pixel<V, kChannels> Deinterleave(const std::array<V, kChannels>& v) {
  using T = LaneOf<V>;
  if constexpr (kChannels == 1) {
    return v;
  } else if constexpr (kChannels == 2 && sizeof(T) == 1) {
    // lanes: a0 b0 a1 b1 ... a15 b15 -> a0 a1 ... a15 | b0 b1 ... b15
    return {As<V>(Narrow<uint8_t>(EvenBytes(v[0]), EvenBytes(v[1]))),
            As<V>(Narrow<uint8_t>(OddBytes(v[0]), OddBytes(v[1])))};
  } else if constexpr (kChannels == 2 && sizeof(T) == 4) {
    // lanes: a0 b0 a1 b1 | a2 b2 a3 b3 -> a0 a1 a2 a3 | b0 b1 b2 b3
    return {Pick<0, 2, 0, 2>(v[0], v[1]), Pick<1, 3, 1, 3>(v[0], v[1])};
  } else {
    static_assert(kChannels == 2 || kChannels == 4);
    return interleave::Riffle<std::countr_zero(unsigned{kLanes<T>})>(v);
  }
}

// The inverse of Deinterleave, also for three channels.
template <Vector V, size_t kChannels>
inline std::array<V, kChannels> Interleave(const Pixel<V, kChannels>& channels) {
  if constexpr (kChannels == 3) {
    return interleave::InterleaveThree(channels);
  } else {
    return interleave::Riffle<std::countr_zero(kChannels)>(channels);
  }
}

template <class T, size_t kChannels>
inline Pixel<Vec<T>, kChannels> LoadInterleaved(const void* from) {
  const auto* bytes = static_cast<const uint8_t*>(from);
  if constexpr (kChannels == 3) {
    return interleave::LoadThree<T>(bytes);
  } else {
    return Deinterleave(MakeArray<kChannels>([&](int k) { return Load<Vec<T>>(bytes + k * kVectorBytes); }));
  }
}

template <Vector V, size_t kChannels>
inline void StoreInterleaved(void* to, const Pixel<V, kChannels>& channels) {
  auto* bytes = static_cast<uint8_t*>(to);
  if constexpr (kChannels == 3 && sizeof(LaneOf<V>) == 1) {
    interleave::StoreThreeWords(bytes, interleave::Halves<U16x8>::FromChannels(AllAs<U16x8>(channels)));
  } else if constexpr (kChannels == 3 && sizeof(LaneOf<V>) == 2) {
    interleave::StoreThreeWords(bytes, AllAs<U16x8>(channels));
  } else {
    const auto pixels = Interleave(channels);
    Repeat<kChannels>([&](int k) { Store(bytes + k * kVectorBytes, pixels[k]); });
  }
}

// All bits of the fourth channel, in vector `index` of a run of four-channel pixels with samples of type T.
template <class T>
inline U8x16 FourthChannelMask(int index = 0) {
  return As<U8x16>(MakeArray<kVectorBytes>(
      [&](int byte) -> uint8_t { return (index * kVectorBytes + byte) / sizeof(T) % 4 == 3 ? 0xff : 0; }));
}

// Stores four vectors of four-channel pixels with samples of type T, whose fourth channel is zero, and keeps the
// fourth channel that is in memory.
template <class T, Vector V>
inline void MergeKeepingFourth(void* to, const std::array<V, 4>& pixels) {
  Repeat<4>([&](int k) {
    uint8_t* address = static_cast<uint8_t*>(to) + k * kVectorBytes;
    Store(address, As<U8x16>(pixels[k]) | (Load<U8x16>(address) & FourthChannelMask<T>(k)));
  });
}

}  // namespace kroqw
