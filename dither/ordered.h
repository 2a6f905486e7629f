// The methods whose thresholds depend on nothing but a pixel's place: none, and ordered dither with or without noise.
#pragma once

#include "dither/noise.h"
#include "dither/quantiser.h"
#include "dither/request.h"
#include "dither/samples.h"

namespace kroqw::dither {

// From a value and its threshold to a code.
template <const OutputConversion& kOutput>
struct Quantise {
  LevelQuantiser quantiser;

  template <class F>
  auto operator()(F value, F threshold) const {
    F code = quantiser.Level(value, threshold) * kOutput.scale;
    if constexpr (kOutput.bias != 0) code += kOutput.bias;
    return Truncate(code);
  }
};

// Unlike every other method, this one first takes values to 0..1, and so rounds differently.
template <class Src, class Dst>
void ReduceBitsNone(const Request<Src, Dst>& request) {
  const Quantise<kTruncating<float, Dst>> quantise = {LevelQuantiser::For<float>(request.maxLevel)};
  const auto reduce = [=](auto value, auto threshold) { return quantise(value * kInverseWhite<Src>, threshold); };
  const auto halves = MakeArray<kSampleBlock>([&](int) { return quantise.quantiser.HalfStep(); });
  for (ptrdiff_t y = 0; y < request.size.height; ++y) {
    ReduceSamples(request.src.Row(y), request.dst.Row(y), request.RowSamples(), request.layout == kAC4,
                  {halves.data(), kSampleBlock}, reduce);
  }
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

  for (ptrdiff_t y = 0; y < request.size.height; ++y) {
    ReduceSamples(request.src.Row(y), request.dst.Row(y), request.RowSamples(), request.layout == kAC4,
                  {rowThresholds[y % 4], kPeriod}, Quantise<kTruncating<Src, Dst>>{quantiser});
  }
}

// The thresholds of the samples of `count` pixels from (x, y) on, x being a multiple of four. Fills whole tiles.
[[gnu::noinline]] inline void MakeNoisyThresholds(float* to, const NoiseTables& noise, ptrdiff_t x, ptrdiff_t y,
                                                  ptrdiff_t count, float levelStep, int pixelStride) {
  const auto matrixRow = Load<F32x4>(kBayerThresholdMatrix[y % 4]);
  for (const ptrdiff_t end = x + count; x < end; x += 4, to += 4 * pixelStride) {
    const F32x4 offsets = {noise.At(x, y), noise.At(x + 1, y), noise.At(x + 2, y), noise.At(x + 3, y)};
    StoreForSamples(to, (matrixRow + offsets) * levelStep, pixelStride);
  }
}

template <class Src, class Dst>
void ReduceBitsOrderedNoise(const Request<Src, Dst>& request) {
  const auto quantiser = LevelQuantiser::For<Src>(request.maxLevel);
  const auto [width, height] = request.size;
  const int stride = request.layout.pixelStride;
  NoiseTables& noise = request.buffer.Noise();
  noise.Build(ToFloat(-request.noiseLevel) * kHundredth, ToFloat(request.noiseLevel) * kHundredth, width);

  constexpr ptrdiff_t kRunPixels = 256;
  alignas(kVectorBytes) float thresholds[4 * kRunPixels];
  for (ptrdiff_t y = 0; y < height; ++y) {
    for (ptrdiff_t x = 0; x < width; x += kRunPixels) {
      const ptrdiff_t count = Min(kRunPixels, width - x);
      MakeNoisyThresholds(thresholds, noise, x, y, count, quantiser.levelStep, stride);
      const auto reduceRun = [&](auto quantise) {
        ReduceSamples(request.src.Row(y) + x * stride, request.dst.Row(y) + x * stride, count * stride,
                      request.layout == kAC4, {thresholds, std::ssize(thresholds)}, quantise);
      };
      // Noise brings rounding with it, but not to C4.
      if constexpr (kCanRound<Src, Dst>) {
        if (request.layout != kC4) {
          reduceRun(Quantise<kRounding<Src, Dst>>{quantiser});
          continue;
        }
      }
      reduceRun(Quantise<kTruncating<Src, Dst>>{quantiser});
    }
  }
}

}  // namespace kroqw::dither
