// The methods whose thresholds depend on nothing but a pixel's place: none, and ordered dither with or without noise.
#pragma once

#include "dither/noise.h"
#include "dither/quantiser.h"
#include "dither/request.h"
#include "dither/samples.h"
#include "frame/float_state.h"

namespace kroqw::dither {

// From a value and its threshold to a code.
template <const OutputConversion& kOutput>
struct ConvertedLevel {
  LevelQuantiser quantiser;

  auto operator()(auto value, auto threshold) const {
    auto code = quantiser.Level(value, threshold) * kOutput.scale;
    if constexpr (kOutput.bias != 0) code += kOutput.bias;
    return Truncate(code);
  }
};

// The same, where the codes are the levels' numbers.
struct NumberedLevel {
  LevelQuantiser quantiser;

  auto operator()(auto value, auto threshold) const { return quantiser.LevelNumber(value, threshold); }
};

// Calls use(toCode) with the quicker of the two that gives the codes of kOutput. The usual request, all 256 levels of
// a byte, needs no conversion: rounded to nearest, no level falls short of its number.
template <class Dst, const OutputConversion& kOutput>
inline void WithCodes(LevelQuantiser quantiser, int maxLevel, auto use) {
  if constexpr (sizeof(Dst) == 1) {
    if (maxLevel == kMaxCode<Dst> && (GetSseControl() & kSseRounding) == RoundToNearest) {
      return use(NumberedLevel{quantiser});
    }
  }
  use(ConvertedLevel<kOutput>{quantiser});
}

// Whether the codes of 16-bit samples can be found in 16-bit integers: at all 256 levels of a byte, when rounding to
// nearest or upward. Rounding down or toward zero, a level can come out a code lower.
template <class Src, class Dst>
inline constexpr bool kHasWordRuns = sizeof(Src) == 2 && sizeof(Dst) == 1;

inline bool TakesWordRuns(int maxLevel) {
  const uint32_t rounding = GetSseControl() & kSseRounding;
  return maxLevel == kMaxCode<uint8_t> && (rounding == RoundToNearest || rounding == RoundUp);
}

// Unlike every other method, this one first takes values to 0..1, and so rounds differently.
template <class Src, class Dst>
void ReduceBitsNone(const Request<Src, Dst>& request) {
  if constexpr (kHasWordRuns<Src, Dst>) {
    if (TakesWordRuns(request.maxLevel)) {
      // Half a step of 257 is 128.5.
      const auto offsets = MakeArray<kSampleBlock>([](int) { return OffsetOfThreshold(128.5f); });
      for (ptrdiff_t y = 0; y < request.size.height; ++y)
        ReduceWordRun(request, 0, y, request.size.width, offsets.data(), kSampleBlock);
      return;
    }
  }
  const auto quantiser = LevelQuantiser::For<float>(request.maxLevel);
  const auto halves = MakeArray<kSampleBlock>([&](int) { return quantiser.HalfStep(); });
  WithCodes<Dst, kTruncating<float, Dst>>(quantiser, request.maxLevel, [&](auto toCode) {
    const auto reduce = [=](auto value, auto threshold) { return toCode(value * kInverseWhite<Src>, threshold); };
    for (ptrdiff_t y = 0; y < request.size.height; ++y) {
      ReduceRun(request, 0, y, request.size.width, {halves.data(), kSampleBlock}, reduce);
    }
  });
}

// In fifteenths, so the last threshold is a whole step.
inline constexpr float BayerThresholdMatrix[4][4] = {{0 / 15.f, 8 / 15.f, 2 / 15.f, 10 / 15.f},
                                                     {12 / 15.f, 4 / 15.f, 14 / 15.f, 6 / 15.f},
                                                     {3 / 15.f, 11 / 15.f, 1 / 15.f, 9 / 15.f},
                                                     {15 / 15.f, 7 / 15.f, 13 / 15.f, 5 / 15.f}};

// Stores the thresholds of four pixels, once for each of their samples.
inline void StoreForSamples(float* to, F32x4 t, int pixelStride) {
  if (pixelStride == 1) {
    Store(to, t);
  } else if (pixelStride == 3) {
    Store(to, std::array{Pick<0, 0, 0, 1>(t, t), Pick<1, 1, 2, 2>(t, t), Pick<2, 3, 3, 3>(t, t)});
  } else {
    Repeat<4>([&](auto k) { Store(to + 4 * k, Pick<k, k, k, k>(t, t)); });
  }
}

template <class Src, class Dst>
void ReduceBitsOrdered(const Request<Src, Dst>& request) {
  const auto quantiser = LevelQuantiser::For<Src>(request.maxLevel);
  const int stride = request.layout.pixelStride;

  constexpr int kPeriod = 3 * kSampleBlock;  // whole blocks, and whole tiles in every layout
  alignas(kVectorBytes) float rowThresholds[4][kPeriod];
  for (int matrixRow = 0; matrixRow < 4; ++matrixRow) {
    const F32x4 thresholds = Load<F32x4>(BayerThresholdMatrix[matrixRow]) * quantiser.levelStep;
    for (int k = 0; k < kPeriod; k += 4 * stride) StoreForSamples(&rowThresholds[matrixRow][k], thresholds, stride);
  }

  if constexpr (kHasWordRuns<Src, Dst>) {
    if (TakesWordRuns(request.maxLevel)) {
      uint16_t offsets[4][kPeriod];
      for (int matrixRow = 0; matrixRow < 4; ++matrixRow)
        ToOffsets(rowThresholds[matrixRow], kPeriod, offsets[matrixRow]);
      for (ptrdiff_t y = 0; y < request.size.height; ++y)
        ReduceWordRun(request, 0, y, request.size.width, offsets[y % 4], kPeriod);
      return;
    }
  }

  WithCodes<Dst, kTruncating<Src, Dst>>(quantiser, request.maxLevel, [&](auto toCode) {
    for (ptrdiff_t y = 0; y < request.size.height; ++y) {
      ReduceRun(request, 0, y, request.size.width, {rowThresholds[y % 4], kPeriod}, toCode);
    }
  });
}

// The thresholds of four rows, which are far quicker to make together. One period of the noise serves any width.
class NoisyThresholds {
 public:
  NoisyThresholds(const ReduceBitsNoiseTables& noise, float levelStep, ptrdiff_t width, int pixelStride)
      : noise_(noise), levelStep_(levelStep), width_(width), pixelStride_(pixelStride) {}

  // Moves to the rows from y on, a multiple of four.
  [[gnu::noinline]] KROQW_FLATTEN void MakeRows(ptrdiff_t y) {
    const float levelStep = levelStep_;
    for (ptrdiff_t x = 0, end = Min(width_, kPeriod); x < end; x += 4) {
      const auto offsets = noise_.Tile(x, y);
      Repeat<4>(
          [&](int row) { Store(&rows_[row][x], (Load<F32x4>(BayerThresholdMatrix[row]) + offsets[row]) * levelStep); });
    }
  }

  // How many pixels a call of ForRun covers.
  ptrdiff_t RunPixels() const { return pixelStride_ == 1 ? width_ : kRunPixels; }

  // For the samples of `count` pixels from (x, y) on, x being a multiple of RunPixels.
  [[gnu::noinline]] Thresholds ForRun(ptrdiff_t x, ptrdiff_t y, ptrdiff_t count) {
    const float* pixels = &rows_[y % 4][x % kPeriod];
    const int stride = pixelStride_;
    if (stride == 1) return {pixels, kPeriod};
    for (ptrdiff_t k = 0; k < count; k += 4) StoreForSamples(&samples_[k * stride], Load<F32x4>(pixels + k), stride);
    return {samples_, std::ssize(samples_)};
  }

 private:
  static constexpr ptrdiff_t kPeriod = ReduceBitsNoiseTables::kPeriod, kRunPixels = 64;

  const ReduceBitsNoiseTables& noise_;
  float levelStep_;
  ptrdiff_t width_;
  int pixelStride_;
  alignas(kVectorBytes) float rows_[4][kPeriod];
  alignas(kVectorBytes) float samples_[4 * kRunPixels];
};

// Not inlined, so that the other methods do without its stack.
template <class Src, class Dst>
[[gnu::noinline]] void ReduceBitsOrderedNoise(const Request<Src, Dst>& request) {
  const auto quantiser = LevelQuantiser::For<Src>(request.maxLevel);
  const ptrdiff_t width = request.size.width;
  ReduceBitsNoiseTables& noise = request.buffer.Noise();
  noise.Build(ToFloat(-request.noiseLevel) * kHundredth, ToFloat(request.noiseLevel) * kHundredth, width);

  NoisyThresholds thresholds(noise, quantiser.levelStep, width, request.layout.pixelStride);
  if constexpr (kHasWordRuns<Src, Dst>) {
    // Other layouts would spend more on spreading the offsets to their samples than the integers save.
    if (TakesWordRuns(request.maxLevel) && request.layout == kC1) {
      alignas(kVectorBytes) uint16_t offsets[ReduceBitsNoiseTables::kPeriod];
      for (ptrdiff_t y = 0; y < request.size.height; ++y) {
        if (y % 4 == 0) thresholds.MakeRows(y);
        for (ptrdiff_t x = 0; x < width; x += thresholds.RunPixels()) {
          const ptrdiff_t count = Min(thresholds.RunPixels(), width - x);
          const Thresholds run = thresholds.ForRun(x, y, count);
          ToOffsets(run.values, Min(run.period, count * request.layout.pixelStride), offsets);
          ReduceWordRun(request, x, y, count, offsets, run.period);
        }
      }
      return;
    }
  }
  const auto reduce = [&](auto toCode) {
    for (ptrdiff_t y = 0; y < request.size.height; ++y) {
      if (y % 4 == 0) thresholds.MakeRows(y);
      for (ptrdiff_t x = 0; x < width; x += thresholds.RunPixels()) {
        const ptrdiff_t count = Min(thresholds.RunPixels(), width - x);
        ReduceRun(request, x, y, count, thresholds.ForRun(x, y, count), toCode);
      }
    }
  };
  // Noise brings rounding with it, but not to C4.
  if constexpr (kCanRound<Src, Dst>) {
    if (request.layout != kC4) return WithCodes<Dst, kRounding<Src, Dst>>(quantiser, request.maxLevel, reduce);
  }
  WithCodes<Dst, kTruncating<Src, Dst>>(quantiser, request.maxLevel, reduce);
}

}  // namespace kroqw::dither
