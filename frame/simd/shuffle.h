// Operations that move lanes: interleaving, shifting, picking, widening and narrowing.
#pragma once

#include <algorithm>
#include <limits>

#include "frame/simd/vector.h"

namespace kroqw {

// lanes: a0 b0 a1 b1 ..., from the first halves
template <Vector V>
inline V InterleaveLow(V a, V b) {
  constexpr size_t kSize = sizeof(LaneOf<V>);
  if constexpr (kSize == 1) return As<V>(_mm_unpacklo_epi8(Raw(a), Raw(b)));
  if constexpr (kSize == 2) return As<V>(_mm_unpacklo_epi16(Raw(a), Raw(b)));
  if constexpr (kSize == 4) return As<V>(_mm_unpacklo_epi32(Raw(a), Raw(b)));
  if constexpr (kSize == 8) return As<V>(_mm_unpacklo_epi64(Raw(a), Raw(b)));
}

// The same from the second halves (eight lanes: a4 b4 a5 b5 a6 b6 a7 b7).
template <Vector V>
inline V InterleaveHigh(V a, V b) {
  constexpr size_t kSize = sizeof(LaneOf<V>);
  if constexpr (kSize == 1) return As<V>(_mm_unpackhi_epi8(Raw(a), Raw(b)));
  if constexpr (kSize == 2) return As<V>(_mm_unpackhi_epi16(Raw(a), Raw(b)));
  if constexpr (kSize == 4) return As<V>(_mm_unpackhi_epi32(Raw(a), Raw(b)));
  if constexpr (kSize == 8) return As<V>(_mm_unpackhi_epi64(Raw(a), Raw(b)));
}

// Lane k takes lane k + kCount; zeros come in at the top.
template <int kCount, Vector V>
inline V ShiftLanesDown(V v) {
  return As<V>(_mm_srli_si128(Raw(v), kCount * sizeof(LaneOf<V>)));
}

// Lane k takes lane k - kCount; zeros come in at the bottom.
template <int kCount, Vector V>
inline V ShiftLanesUp(V v) {
  return As<V>(_mm_slli_si128(Raw(v), kCount * sizeof(LaneOf<V>)));
}

// 32-bit lanes: a[k0] a[k1] b[k2] b[k3]
template <int k0, int k1, int k2, int k3, Vector V>
inline V Pick(V a, V b) {
  static_assert(sizeof(LaneOf<V>) == 4);
  return As<V>(_mm_shuffle_ps(As<__m128>(a), As<__m128>(b), _MM_SHUFFLE(k3, k2, k1, k0)));
}

// The first or the second half of the lanes, at twice the width.
inline I16x8 WidenLow(U8x16 v) { return As<I16x8>(InterleaveLow(v, U8x16{})); }
inline I16x8 WidenHigh(U8x16 v) { return As<I16x8>(InterleaveHigh(v, U8x16{})); }
inline I32x4 WidenLow(U16x8 v) { return As<I32x4>(InterleaveLow(v, U16x8{})); }
inline I32x4 WidenHigh(U16x8 v) { return As<I32x4>(InterleaveHigh(v, U16x8{})); }
inline I32x4 WidenLow(I16x8 v) { return As<I32x4>(InterleaveLow(v, v)) >> 16; }
inline I32x4 WidenHigh(I16x8 v) { return As<I32x4>(InterleaveHigh(v, v)) >> 16; }

// Bytes 0, 2, 4, ... or 1, 3, 5, ... in 16-bit lanes, with zeros above them.
inline I16x8 EvenBytes(Vector auto v) { return As<I16x8>(As<U16x8>(v) & 0xff); }
inline I16x8 OddBytes(Vector auto v) { return As<I16x8>(As<U16x8>(v) >> 8); }

// The lanes of `low` and then of `high` at half the width, each limited to the range of T.
// lanes: low0 low1 ... high0 high1 ...
template <std::same_as<uint8_t> T>
inline U8x16 Narrow(I16x8 low, I16x8 high) {
  return As<U8x16>(_mm_packus_epi16(Raw(low), Raw(high)));
}

template <std::same_as<int16_t> T>
inline I16x8 Narrow(I32x4 low, I32x4 high) {
  return As<I16x8>(_mm_packs_epi32(Raw(low), Raw(high)));
}

template <std::same_as<uint16_t> T>
inline U16x8 Narrow(I32x4 low, I32x4 high) {
  // Only a signed pack exists. Negative lanes are cleared first, or the most negative would wrap on the way to it.
  const auto centre = [](I32x4 v) { return (v & (v > 0)) - 32768; };
  return As<U16x8>(Narrow<int16_t>(centre(low), centre(high))) ^ 0x8000;
}

// Lanes 4 kQuad to 4 kQuad + 3, in 32 bits.
template <int kQuad, Vector V>
inline auto Quad(V v) {
  if constexpr (sizeof(LaneOf<V>) == 1) {
    return Quad<kQuad % 2>(As<U16x8>(kQuad < 2 ? WidenLow(v) : WidenHigh(v)));
  } else if constexpr (sizeof(LaneOf<V>) == 2) {
    return kQuad == 0 ? WidenLow(v) : WidenHigh(v);
  } else {
    return v;
  }
}

// Bytes from the 32-bit lanes of quad(0) to quad(3), saturated.
inline U8x16 BytesOfQuads(auto quad) {
  return Narrow<uint8_t>(Narrow<int16_t>(quad(0), quad(1)), Narrow<int16_t>(quad(2), quad(3)));
}

// What Narrow does to one lane.
template <std::integral T>
constexpr T Saturate(int32_t value) {
  return static_cast<T>(std::clamp<int32_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The type in which samples of type T are computed.
template <class T>
using Wide = std::conditional_t<std::is_integral_v<T>, int32_t, T>;

template <Scalar T, size_t kChannels>
constexpr Pixel<Wide<T>, kChannels> Widened(const Pixel<T, kChannels>& pixel) {
  return MakeArray<kChannels>([&](int k) -> Wide<T> { return pixel[k]; });
}

// The inverse of Widened.
template <Scalar T, size_t kChannels>
constexpr Pixel<T, kChannels> Saturated(const Pixel<Wide<T>, kChannels>& pixel) {
  if constexpr (std::is_integral_v<T>) {
    return MakeArray<kChannels>([&](int k) { return Saturate<T>(pixel[k]); });
  } else {
    return pixel;
  }
}

}  // namespace kroqw
