// The row walk of the LUV and Lab conversions.
//
// Their formulas are long, so a kernel maps a Pixel of batches. Integer samples reach it as their levels in I32x4, a
// signed sample being its level less 32768, and the levels that it returns are saturated. It needs no scalar form.
#pragma once

#include "frame/simd/batch.h"
#include "models/driver.h"

namespace kroqw::models::cie {

inline constexpr int kParts = 4;

template <class Row>
using PartOf = Vec<Wide<typename Row::Sample>>;

template <class Row>
inline constexpr int kPartPixels = kLanes<Wide<typename Row::Sample>>;

template <class Sample>
inline constexpr int32_t kLevelOfZero = std::is_same_v<Sample, int16_t> ? 32768 : 0;

// Between two 8-bit rows it is quicker to keep the even pixels in the first two parts and the odd ones in the others.
template <bool kInPairs, class Row>
inline Pixel<Batch<PartOf<Row>, kParts>> LoadBatch(const Row& row, ptrdiff_t x) {
  using Sample = typename Row::Sample;
  const auto part = [&]<int k>(std::integral_constant<int, k>, int channel) {
    if constexpr (kInPairs) {
      const auto [even, odd] = row.LoadPairs(x);
      return map_pixels::Quad<k % 2>(As<U16x8>(k < 2 ? even[channel] : odd[channel]));
    } else if constexpr (sizeof(Sample) == 1) {
      return map_pixels::Quad<k>(row.Load(x)[channel]);
    } else if constexpr (sizeof(Sample) == 2) {
      constexpr uint16_t kFlip = kLevelOfZero<Sample>;
      return map_pixels::Quad<k % 2>(As<U16x8>(row.Load(x + k / 2 * kLanes<Sample>)[channel]) ^ kFlip);
    } else {
      return row.Load(x + k * kLanes<Sample>)[channel];
    }
  };
  return MakeArray<3>([&](int channel) { return Batch(MakeArray<kParts>([&](auto k) { return part(k, channel); })); });
}

// For 16-bit samples. No kernel's level comes near INT32_MIN, so the subtraction is safe.
template <class Sample>
inline Vec<Sample> SamplesOfLevels(I32x4 low, I32x4 high) {
  constexpr uint16_t kFlip = 32768 - kLevelOfZero<Sample>;
  return As<Vec<Sample>>(As<U16x8>(Narrow<int16_t>(low - 32768, high - 32768)) ^ kFlip);
}

template <bool kInPairs, class Row>
inline void StoreBatch(const Row& row, ptrdiff_t x, const Pixel<Batch<PartOf<Row>, kParts>>& pixels) {
  using Sample = typename Row::Sample;
  const auto channels = [&](auto make) { return MakeArray<3>([&](int k) { return make(pixels[k].parts); }); };
  if constexpr (kInPairs) {
    row.StorePairs(x, {channels([](auto parts) { return Narrow<int16_t>(parts[0], parts[1]); }),
                       channels([](auto parts) { return Narrow<int16_t>(parts[2], parts[3]); })});
  } else if constexpr (sizeof(Sample) == 1) {
    row.Store(x, channels([](auto parts) { return map_pixels::FromQuads<Sample>([&](int k) { return parts[k]; }); }));
  } else if constexpr (sizeof(Sample) == 2) {
    Repeat<kParts / 2>([&](int k) {
      const auto samples = [&](auto parts) { return SamplesOfLevels<Sample>(parts[2 * k], parts[2 * k + 1]); };
      row.Store(x + k * kLanes<Sample>, channels(samples));
    });
  } else {
    Repeat<kParts>([&](int k) { row.Store(x + k * kLanes<Sample>, channels([&](auto parts) { return parts[k]; })); });
  }
}

// Converts as many pixels as one part holds, or fewer. Spare lanes repeat the last pixel.
template <class SrcRow, class DstRow>
inline void MapFew(const SrcRow& src, const DstRow& dst, ptrdiff_t x, ptrdiff_t count, const auto& kernel) {
  using In = typename SrcRow::Sample;
  using Out = typename DstRow::Sample;
  const auto in =
      MakeArray<kPartPixels<SrcRow>>([&](ptrdiff_t k) { return Widened(src.Get(x + std::min(k, count - 1))); });
  const auto out = kernel(MakeArray<3>([&](int channel) {
    auto part = As<PartOf<SrcRow>>(MakeArray<kPartPixels<SrcRow>>([&](int k) { return in[k][channel]; }));
    if constexpr (std::is_integral_v<In>) part += kLevelOfZero<In>;
    return Batch(std::array{part});
  }));
  for (ptrdiff_t k = 0; k < count; ++k) {
    const auto sample = [&](int channel) {
      const auto value = out[channel].parts[0][k];
      return std::is_integral_v<Out> ? value - kLevelOfZero<Out> : value;
    };
    dst.Put(x + k, Saturated<Out>(MakeArray<3>(sample)));
  }
}

// Converts the columns from `begin` up to `end`. Each pixel is read before it is written.
template <class SrcRow, class DstRow>
inline void MapBatches(const SrcRow& src, const DstRow& dst, ptrdiff_t begin, ptrdiff_t end, const auto& kernel) {
  constexpr bool kInPairs = sizeof(typename SrcRow::Sample) == 1 && sizeof(typename DstRow::Sample) == 1;
  constexpr ptrdiff_t kFew = kPartPixels<SrcRow>, kBatch = kParts * kFew;
  ptrdiff_t x = begin;
  for (; x <= end - kBatch; x += kBatch) StoreBatch<kInPairs>(dst, x, kernel(LoadBatch<kInPairs>(src, x)));
  for (; x < end; x += kFew) MapFew(src, dst, x, std::min(kFew, end - x), kernel);
}

// Takes the steps of the views to the byte. `kernel` may be a Split.
template <class Src, class Dst, class Kernel>
[[gnu::flatten]] Status ConvertPixels(Src src, Dst dst, ImageSize size, Kernel kernel) {
  if (const Status error = CheckArguments({}, size, src, dst)) return error;
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    ForEachRun(kernel, 0, size.width, [&](const auto& run, ptrdiff_t begin, ptrdiff_t end) {
      MapBatches(src.Row(y), dst.Row(y), begin, end, run);
    });
  }
  return StatusOk;
}

template <class Src, class Dst, class Kernel>
inline Status ConvertInWholeSamples(Src src, Dst dst, ImageSize size, Kernel kernel) {
  return ConvertPixels(InWholeSamples(src), InWholeSamples(dst), size, kernel);
}

}  // namespace kroqw::models::cie
