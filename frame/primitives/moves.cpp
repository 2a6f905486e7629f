/*
 * Writes one row at a time, with vectors where a whole block fits and smaller steps for the rest.
 * SetMasked and CopyMasked differ in where a pixel's source lies: each wraps that in a small
 * function and hands it to MoveMasked, which does the selecting and storing. MoveMasked and
 * FillPattern first bring the destination to a vector boundary, because streaming stores demand
 * one, and fence such stores at the end.
 */
#include "frame/primitives/moves.h"

#include "frame/columns.h"
#include "frame/image.h"
#include "frame/simd/arithmetic.h"

namespace kroqw::primitives {
namespace {

// The source of pixel x starts at from(x), and holds the pixels after it too, up to the end of a block.
template <class T, int kChannels, bool kStreams>
void MoveMasked(auto from, T* dst, ptrdiff_t count, const uint8_t* mask) {
  constexpr int kPixelBytes = kChannels * sizeof(T);
  // Either choice makes a block a whole number of vectors: three-channel uint16_t takes 8 pixels
  // of 6 bytes, which is 48 bytes.
  constexpr int kBlock = kChannels == 1 ? 16 : kLanes<T>;  // pixels
  const auto to = [&](ptrdiff_t x) { return reinterpret_cast<uint8_t*>(dst) + x * kPixelBytes; };
  const auto pixelStep = [&](ptrdiff_t x) {
    if (mask[x] != 0) std::memcpy(to(x), from(x), kPixelBytes);
  };
  const auto blockStep = [&](ptrdiff_t x) {
    // The filler repeats a byte that the block holds anyway, so it cannot change the outcome of
    // AllOf or AnyOf.
    auto selectors = Splat<U8x16>(mask[x]);  // lanes beyond the block decide nothing
    std::memcpy(&selectors, mask + x, kBlock);
    if (AllOf(selectors == 0)) return;
    if constexpr (kPixelBytes == 1) {
      Store(to(x), Select(selectors == 0, Load<U8x16>(to(x)), Load<U8x16>(from(x))));
    } else if (AnyOf(selectors == 0)) {
      for (int k = 0; k < kBlock; ++k) pixelStep(x + k);
    } else {
      for (int k = 0; k < kBlock * kPixelBytes; k += kVectorBytes) {
        const auto bytes = Load<U8x16>(from(x) + k);
        kStreams ? StoreStreaming(to(x) + k, bytes) : Store(to(x) + k, bytes);
      }
    }
  };

  ptrdiff_t x = 0;
  // Three-byte pixels that start one byte past a boundary need five single steps, as 1 + 5 * 3 =
  // 16. If no whole number of pixels reaches a boundary, as with uint16_t at an odd address, this
  // loop does the entire row.
  for (; x < count && !IsAligned(to(x)); ++x) pixelStep(x);
  ForEachColumn<kBlock>(x, count, blockStep, pixelStep);
  if constexpr (kStreams) StoreFence();
}

}  // namespace

void InsertChannel8u_C4(const uint8_t* src, uint8_t* dst, uint32_t count) {
  for (size_t x = 0; x < count; ++x) dst[4 * x] = src[x];  // no vector store leaves bytes untouched
}

void ExtractChannel8u_C4(const uint8_t* src, uint8_t* dst, uint32_t count) {
  ptrdiff_t x = 0;
  // The last pixel may end with its picked byte, so it never goes in a vector.
  for (; !kScalarSteps && x + kLanes<uint8_t> < count; x += kLanes<uint8_t>) {
    // Reads all 64 bytes of 16 pixels and keeps the first of every four. The strict comparison
    // makes a count of 16 use no vector and a count of 17 use one.
    Store(dst + x, LoadInterleaved<uint8_t, 4>(src + 4 * x)[0]);
  }
  for (; x < count; ++x) dst[x] = src[4 * x];
}

template <class T>
void CopyThreeOfFour(const T* src, T* dst, uint32_t count) {
  // The vector step writes the fourth element back as it was just loaded, so no other thread may
  // change it meanwhile.
  const auto isFourth = As<Vec<T>>(FourthChannelMask<T>()) != 0;
  ForEachColumn<kLanes<T>, 4>(
      0, count, [&](ptrdiff_t k) { Store(dst + k, Select(isFourth, Load<Vec<T>>(dst + k), Load<Vec<T>>(src + k))); },
      [&](ptrdiff_t k) { Store(dst + k, Load<Pixel<T>>(src + k)); });
}

template <class T, int kChannels>
void SetMasked(const T* value, T* dst, uint32_t count, const uint8_t* mask) {
  // Holds at least as many pixels as a block of MoveMasked, and a block starts on channel 0, so
  // one address serves every x.
  const auto block = MakeArray<16 * kChannels>([&](int k) { return Load<T>(value + k % kChannels); });
  const auto from = [&](ptrdiff_t) { return reinterpret_cast<const uint8_t*>(block.data()); };
  MoveMasked<T, kChannels, (sizeof(T) > 1)>(from, dst, count, mask);
}

template <class T, int kChannels>
void CopyMasked(const T* src, T* dst, uint32_t count, const uint8_t* mask) {
  const auto from = [&](ptrdiff_t x) { return reinterpret_cast<const uint8_t*>(src + x * kChannels); };
  MoveMasked<T, kChannels, (kChannels * sizeof(T) > 3)>(from, dst, count, mask);
}

template <int kElementBytes>
void FillPattern(const uint8_t* pattern, uint8_t* dst, uint32_t count, uint32_t streaming) {
  constexpr int kVectors = kElementBytes % 3 == 0 ? 3 : 1;  // after which the pattern repeats
  constexpr ptrdiff_t kPeriod = kVectors * kVectorBytes;
  const ptrdiff_t head = Min<ptrdiff_t>(BytesToAlignment(dst), count);
  const ptrdiff_t end = head + WholeBlocks<kPeriod>(count - head);
  // Loading from `head` on continues the element where the head stops. As `head` is at most 15,
  // the load needs no more than 15 + 16 = 31 bytes of pattern, or 15 + 48 = 63.
  const auto period = Load<std::array<U8x16, kVectors>>(pattern + head);

  std::memcpy(dst, pattern, head);
  for (uint8_t* to = dst + head; to < dst + end; to += kPeriod) {
    Repeat<kVectors>([&](int k) {
      streaming ? StoreStreaming(to + k * kVectorBytes, period[k]) : Store(to + k * kVectorBytes, period[k]);
    });
  }
  if (streaming) StoreFence();
  // A period is a multiple of the element, so `end` falls at the same place in it as `head`. With
  // 3-byte elements, head 5 and count 60, `end` is 53 and 7 bytes remain; 5 and 53 both leave 2
  // when divided by 3.
  std::memcpy(dst + end, pattern + head, count - end);
}

template void CopyThreeOfFour(const uint8_t*, uint8_t*, uint32_t);
template void CopyThreeOfFour(const uint16_t*, uint16_t*, uint32_t);
template void SetMasked<uint8_t, 1>(const uint8_t*, uint8_t*, uint32_t, const uint8_t*);
template void SetMasked<uint8_t, 3>(const uint8_t*, uint8_t*, uint32_t, const uint8_t*);
template void SetMasked<uint16_t, 1>(const uint16_t*, uint16_t*, uint32_t, const uint8_t*);
template void SetMasked<uint16_t, 3>(const uint16_t*, uint16_t*, uint32_t, const uint8_t*);
template void SetMasked<uint32_t, 1>(const uint32_t*, uint32_t*, uint32_t, const uint8_t*);
template void SetMasked<uint32_t, 3>(const uint32_t*, uint32_t*, uint32_t, const uint8_t*);
template void CopyMasked<uint8_t, 1>(const uint8_t*, uint8_t*, uint32_t, const uint8_t*);
template void CopyMasked<uint8_t, 3>(const uint8_t*, uint8_t*, uint32_t, const uint8_t*);
template void CopyMasked<uint16_t, 1>(const uint16_t*, uint16_t*, uint32_t, const uint8_t*);
template void CopyMasked<uint16_t, 3>(const uint16_t*, uint16_t*, uint32_t, const uint8_t*);
template void CopyMasked<uint32_t, 1>(const uint32_t*, uint32_t*, uint32_t, const uint8_t*);
template void CopyMasked<uint32_t, 3>(const uint32_t*, uint32_t*, uint32_t, const uint8_t*);
template void FillPattern<2>(const uint8_t*, uint8_t*, uint32_t, uint32_t);
template void FillPattern<3>(const uint8_t*, uint8_t*, uint32_t, uint32_t);
template void FillPattern<4>(const uint8_t*, uint8_t*, uint32_t, uint32_t);
template void FillPattern<6>(const uint8_t*, uint8_t*, uint32_t, uint32_t);
template void FillPattern<8>(const uint8_t*, uint8_t*, uint32_t, uint32_t);
template void FillPattern<12>(const uint8_t*, uint8_t*, uint32_t, uint32_t);
template void FillPattern<16>(const uint8_t*, uint8_t*, uint32_t, uint32_t);

}  // namespace kroqw::primitives
