// Extremes and sums of float images, by channel. No export uses these.
//
// They check nothing: sizes are at least 1, and each output has room for one value a reported channel. Steps are in
// bytes, and rows need no alignment. Extremes ignore NaN and start from the largest finite floats, so the minimum of
// nothing but +infinity is FLT_MAX.
#pragma once

#include <cstdint>

#include "frame/pixel_layout.h"

namespace kroqw::primitives {

template <PixelLayout kLayout>
void MinImage32f(const float* src, int32_t srcStep, uint32_t width, uint32_t height, float* min);

template <PixelLayout kLayout>
void MaxImage32f(const float* src, int32_t srcStep, uint32_t width, uint32_t height, float* max);

template <PixelLayout kLayout>
void MinMaxImage32f(const float* src, int32_t srcStep, uint32_t width, uint32_t height, float* min, float* max);

template <PixelLayout kLayout>
void MinVector32f(const float* src, uint32_t count, float* min) {
  MinImage32f<kLayout>(src, 0, count, 1, min);
}

template <PixelLayout kLayout>
void MaxVector32f(const float* src, uint32_t count, float* max) {
  MaxImage32f<kLayout>(src, 0, count, 1, max);
}

// The extreme of one channel and the place where it first occurs; (width, 0) when it occurs nowhere.
void MinIndexImage32f_C1(const float* src, int32_t srcStep, uint32_t width, uint32_t height, float* min, int32_t* x,
                         int32_t* y);
void MaxIndexImage32f_C1(const float* src, int32_t srcStep, uint32_t width, uint32_t height, float* max, int32_t* x,
                         int32_t* y);

// The first of `count` floats that equals `value`, or their end.
const float* FindFirstEqual32f(const float* row, uint32_t count, float value);

// The first of `count` pixels whose channel equals *value, or `count`. `channel` points into the first pixel.
template <PixelLayout kLayout>
void FindChannelValue32f(const float* channel, uint32_t count, const float* value, int32_t* index);

// Each row is summed in single precision, and the rows' sums in double.
template <PixelLayout kLayout>
void SumImage32f(const float* src, int32_t srcStep, uint32_t width, uint32_t height, double* sum);

}  // namespace kroqw::primitives
