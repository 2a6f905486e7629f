// Channel moves, masked moves and pattern fills over one row. No export uses these.
//
// They check nothing, move bits only, and need no alignment. Source and destination must not overlap. T is uint8_t,
// uint16_t or uint32_t. A routine that uses streaming stores fences them before it returns.
#pragma once

#include <cstdint>

namespace kroqw::primitives {

// dst[4 i] = src[i] and dst[i] = src[4 i], for `count` pixels. A pointer into the first pixel picks the channel; no
// other byte of a pixel is written, and none outside the first and the last picked byte is read.
void InsertChannel8u_C4(const uint8_t* src, uint8_t* dst, uint32_t count);
void ExtractChannel8u_C4(const uint8_t* src, uint8_t* dst, uint32_t count);

// Copies elements 0 to 2 of every four and keeps element 3. `count` is in elements, a multiple of 4.
template <class T>
void CopyThreeOfFour(const T* src, T* dst, uint32_t count);

// Each of `count` pixels of one or three channels whose mask byte is not 0 receives the pixel at `value`, or its own
// pixel of `src`.
template <class T, int kChannels>
void SetMasked(const T* value, T* dst, uint32_t count, const uint8_t* mask);

template <class T, int kChannels>
void CopyMasked(const T* src, T* dst, uint32_t count, const uint8_t* mask);

// Fills `count` bytes, a multiple of kElementBytes. `pattern` holds the element repeated over 31 bytes, or over 63 when
// its size is a multiple of 3.
template <int kElementBytes>
void FillPattern(const uint8_t* pattern, uint8_t* dst, uint32_t count, uint32_t streaming);

}  // namespace kroqw::primitives
