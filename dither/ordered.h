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

// Calls use(toCode) with the quickest of the two that gives the codes of kOutput. The usual request, all 256 levels of
// a byte, needs no conversion: rounded to nearest, no level falls short of its number.
template <class Dst, const OutputConversion& kOutput>
inline void WithCodes(LevelQuantiser quantiser, int maxLevel, auto use) {
  if constexpr (sizeof(Dst) == 1) {
    if (maxLevel == kMaxCode<Dst> && (ReadSseControl() & kSseRounding) == RoundToNearest) {
      return use(NumberedLevel{quantiser});
    }
  }
  use(ConvertedLevel<kOutput>{quantiser});
}

// Unlike every other method, this one first takes values to 0..1, and so rounds differently.
template <class Src, class Dst>
void ReduceBitsNone(const Request<Src, Dst>& request) {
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
inline constexpr float kBayerThresholdMatrix[4][4] = {{0 / 15.f, 8 / 15.f, 2 / 15.f, 10 / 15.f},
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
    const F32x4 thresholds = Load<F32x4>(kBayerThresholdMatrix[matrixRow]) * quantiser.levelStep;
    for (int k = 0; k < kPeriod; k += 4 * stride) StoreForSamples(&rowThresholds[matrixRow][k], thresholds, stride);
  }

  WithCodes<Dst, kTruncating<Src, Dst>>(quantiser, request.maxLevel, [&](auto toCode) {
    for (ptrdiff_t y = 0; y < request.size.height; ++y) {
      ReduceRun(request, 0, y, request.size.width, {rowThresholds[y % 4], kPeriod}, toCode);
    }
  });
}

// The thresholds of the samples in a part of four rows.
struct NoisyThresholds {
  static constexpr int kSamples = 384;  // whole blocks, and whole tiles in every layout

  // For `count` pixels from (x, y) on. Both are multiples of four.
  [[gnu::noinline, gnu::flatten]] void Make(const NoiseTables& noise, ptrdiff_t x, ptrdiff_t y, ptrdiff_t count,
                                            float levelStep, int pixelStride) {
    for (ptrdiff_t k = 0; k < count; k += 4) {
      const auto offsets = noise.Tile(x + k, y);
      Repeat<4>([&](int row) {
        const F32x4 thresholds = (Load<F32x4>(kBayerThresholdMatrix[row]) + offsets[row]) * levelStep;
        StoreForSamples(&rows[row][k * pixelStride], thresholds, pixelStride);
      });
    }
  }

  alignas(kVectorBytes) float rows[4][kSamples];
};

template <class Src, class Dst>
void ReduceBitsOrderedNoise(const Request<Src, Dst>& request) {
  const auto quantiser = LevelQuantiser::For<Src>(request.maxLevel);
  const ptrdiff_t width = request.size.width, height = request.size.height;
  NoiseTables& noise = request.buffer.Noise();
  noise.Build(ToFloat(-request.noiseLevel) * kHundredth, ToFloat(request.noiseLevel) * kHundredth, width);

  const int stride = request.layout.pixelStride;
  const ptrdiff_t runPixels = NoisyThresholds::kSamples / stride;
  NoisyThresholds thresholds;
  const auto reduce = [&](auto toCode) {
    for (ptrdiff_t y = 0; y < height; y += 4) {
      for (ptrdiff_t x = 0; x < width; x += runPixels) {
        const ptrdiff_t count = Min(runPixels, width - x);
        thresholds.Make(noise, x, y, count, quantiser.levelStep, stride);
        for (ptrdiff_t row = 0; row < Min<ptrdiff_t>(4, height - y); ++row) {
          ReduceRun(request, x, y + row, count, {thresholds.rows[row], NoisyThresholds::kSamples}, toCode);
        }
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
