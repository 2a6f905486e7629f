// The row walk of the methods that reduce each sample by itself. To them a row of any layout is a run of samples.
#pragma once

#include "dither/quantiser.h"
#include "dither/request.h"
#include "frame/columns.h"
#include "frame/image.h"
#include "frame/simd/arithmetic.h"
#include "frame/simd/interleave.h"
#include "frame/simd/levels.h"

namespace kroqw::dither {

inline constexpr int kSampleBlock = 16;

template <class T>
inline float GetValue(const T* sample) {
  if constexpr (std::is_integral_v<T>) {
    return ToFloat(Load<T>(sample) + kZeroLevel<T>);
  } else {
    return Load<T>(sample);
  }
}

// The values of samples 4 kQuad to 4 kQuad + 3 of a block.
template <int kQuad, class T>
inline F32x4 LoadValues(const T* block) {
  if constexpr (std::is_integral_v<T>) {
    constexpr int kQuadsInVector = kLanes<T> / 4;
    const auto samples = Load<Vec<std::make_unsigned_t<T>>>(block + kQuad / kQuadsInVector * kLanes<T>);
    return ToFloat(Quad<kQuad % kQuadsInVector>(samples ^ kZeroLevel<T>));
  } else {
    return Load<F32x4>(block + 4 * kQuad);
  }
}

// Keeps a float from overflowing on its way to a code. From 2 up all values give the highest code, and from -1 down
// the lowest; clamping to 0..1 would change results. NaN and overflow downward end as INT32_MIN, which saturates to the
// lowest code as it is, but would not survive the offset that 16-bit codes are given.
template <class Src, class Dst, class F>
inline F Bounded(F value) {
  if constexpr (std::is_integral_v<Src>) return value;
  return sizeof(Dst) == 1 ? Min(Splat<F>(2), value) : Clamp(value, -1, 2);
}

template <class T>
inline void PutCode(T* sample, int32_t code) {
  Store(sample, Saturate<T>(code - kZeroLevel<T>));
}

template <class T>
inline void StoreSamples(T* to, Vec<T> samples, bool keepsFourth) {
  const auto fourth = As<Vec<T>>(FourthChannelMask<T>());
  Store(to, keepsFourth ? (samples & ~fourth) | (Load<Vec<T>>(to) & fourth) : samples);
}

template <class T>
inline void StoreCodes(T* block, const std::array<I32x4, 4>& codes, bool keepsFourth) {
  const auto store = [&](T* to, Vec<T> samples) { StoreSamples(to, samples, keepsFourth); };
  if constexpr (sizeof(T) == 1) {
    store(block, BytesOfQuads([&](int quad) { return codes[quad]; }));
  } else {
    Repeat<2>([&](int k) { store(block + k * kLanes<T>, SamplesOfLevels<T>(codes[2 * k], codes[2 * k + 1])); });
  }
}

// The thresholds of a run: sample k has values[k % period].
struct Thresholds {
  const float* values;
  ptrdiff_t period;  // a multiple of kSampleBlock
};

// Walks the samples of some pixels, from (x, y) on, whose operands repeat every `period` samples (a multiple of
// kSampleBlock): vector(from, to, phase, keepsFourth) converts kSampleBlock samples, scalar(from, to, phase) one that
// is not the fourth channel of AC4. `phase` is the sample's place in the period.
template <class Src, class Dst>
inline void ForEachPeriodicSample(const Request<Src, Dst>& request, ptrdiff_t x, ptrdiff_t y, ptrdiff_t pixels,
                                  ptrdiff_t period, auto vector, auto scalar) {
  const ptrdiff_t stride = request.layout.pixelStride;
  const Src* src = request.src.Row(y) + x * stride;
  Dst* dst = request.dst.Row(y) + x * stride;
  const bool keepsFourth = request.layout == kAC4;
  ptrdiff_t phase = 0;
  const auto vectorStep = [&](ptrdiff_t k) {
    vector(src + k, dst + k, phase, keepsFourth);
    phase += kSampleBlock;
    if (phase == period) phase = 0;
  };
  const auto scalarStep = [&](ptrdiff_t k) {
    if (!keepsFourth || k % 4 != 3) scalar(src + k, dst + k, phase);
    if (++phase == period) phase = 0;
  };
  ForEachColumn<kSampleBlock>(0, pixels * stride, vectorStep, scalarStep);
}

// Gives each sample of some pixels, from (x, y) on, the code that reduce(value, threshold) returns.
template <class Src, class Dst, class Reduce>
[[gnu::noinline]] KROQW_FLATTEN void ReduceRun(const Request<Src, Dst>& request, ptrdiff_t x, ptrdiff_t y,
                                               ptrdiff_t pixels, Thresholds thresholds, Reduce reduce) {
  ForEachPeriodicSample(
      request, x, y, pixels, thresholds.period,
      [&](const Src* from, Dst* to, ptrdiff_t phase, bool keepsFourth) {
        const auto codes = MakeArray<4>([&](auto quad) {
          return reduce(Bounded<Src, Dst>(LoadValues<quad>(from)), Load<F32x4>(thresholds.values + phase + 4 * quad));
        });
        StoreCodes(to, codes, keepsFourth);
      },
      [&](const Src* from, Dst* to, ptrdiff_t phase) {
        PutCode(to, reduce(Bounded<Src, Dst>(GetValue(from)), thresholds.values[phase]));
      });
}

// At all the levels of a byte, a 16-bit level s with an offset c becomes the code floor((s + c) / 257): the level
// below s, or the next one once the remainder passes 257 - c. The quantiser gives the same, as a test shows for every
// sample and every offset that a method uses. Computed in 16 bits, where s + c may not fit but the result does.
template <class V>
inline V ByteOfLevel(V level, V offset) {
  const V carried = (level >> 8) + (((level & 0xff) + offset) >> 8);  // (level + offset) >> 8
  return (level + offset - carried) >> 8;
}

// The offset of ByteOfLevel for a threshold: 257 less the least whole remainder above it.
inline constexpr int kWordStep = 257;  // 65535 / 255

inline uint16_t OffsetOfThreshold(float threshold) {
  const int32_t whole = Truncate(threshold);
  const int32_t least = whole - (threshold < ToFloat(whole)) + 1;  // the floor, and one more
  return static_cast<uint16_t>(kWordStep - Clamp(least, 0, kWordStep));
}

inline U16x8 OffsetsOfThresholds(F32x4 low, F32x4 high) {
  const auto least = [](F32x4 t) {
    const I32x4 whole = Truncate(t);
    return whole + As<I32x4>(t < ToFloat(whole)) + 1;
  };
  const I16x8 clamped = Min(Max(Narrow<int16_t>(least(low), least(high)), I16x8{}), Splat<I16x8>(kWordStep));
  return As<U16x8>(Splat<I16x8>(kWordStep) - clamped);
}

inline void ToOffsets(const float* thresholds, ptrdiff_t count, uint16_t* offsets) {
  ForEachColumn<8>(
      0, count,
      [&](ptrdiff_t k) {
        Store(offsets + k, OffsetsOfThresholds(Load<F32x4>(thresholds + k), Load<F32x4>(thresholds + k + 4)));
      },
      [&](ptrdiff_t k) { offsets[k] = OffsetOfThreshold(thresholds[k]); });
}

// Gives each 16-bit sample of some pixels, from (x, y) on, its byte at all 256 levels. Sample k has offsets[k %
// period].
template <class Src>
[[gnu::noinline]] KROQW_FLATTEN void ReduceWordRun(const Request<Src, uint8_t>& request, ptrdiff_t x, ptrdiff_t y,
                                                   ptrdiff_t pixels, const uint16_t* offsets, ptrdiff_t period) {
  ForEachPeriodicSample(
      request, x, y, pixels, period,
      [&](const Src* from, uint8_t* to, ptrdiff_t phase, bool keepsFourth) {
        const auto codes = MakeArray<2>([&](int half) {
          const U16x8 levels = LevelsOfSamples(Load<Vec<Src>>(from + 8 * half));
          return As<I16x8>(ByteOfLevel(levels, Load<U16x8>(offsets + phase + 8 * half)));
        });
        StoreSamples(to, Narrow<uint8_t>(codes[0], codes[1]), keepsFourth);
      },
      [&](const Src* from, uint8_t* to, ptrdiff_t phase) {
        const uint32_t level = Load<Src>(from) + kZeroLevel<Src>;
        Store(to, static_cast<uint8_t>(ByteOfLevel<uint32_t>(level, offsets[phase])));
      });
}

}  // namespace kroqw::dither
