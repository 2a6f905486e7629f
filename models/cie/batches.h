// The way (see frame/walk.h) of the LUV and Lab conversions.
//
// Their formulas are long, so a kernel maps a Pixel of batches. Integer samples reach it as their levels in I32x4, and
// the levels that it returns are saturated. It needs no scalar form.
#pragma once

#include "frame/simd/batch.h"
#include "frame/simd/levels.h"
#include "models/driver.h"

namespace kroqw::models::cie {

inline constexpr int kParts = 4;

template <class Row>
using PartOf = Vec<Wide<typename Row::Sample>>;

template <class Row>
inline constexpr int kPartPixels = kLanes<Wide<typename Row::Sample>>;

// Between two 8-bit rows it is quicker to keep the even pixels in the first two parts and the odd ones in the others.
template <bool kInPairs, class Row>
inline Pixel<Batch<PartOf<Row>, kParts>> LoadBatch(const Row& row, ptrdiff_t x) {
  using Sample = typename Row::Sample;
  const auto part = [&]<int k>(std::integral_constant<int, k>, int channel) {
    if constexpr (kInPairs) {
      const auto [even, odd] = row.LoadPairs(x);
      return Quad<k % 2>(As<U16x8>(k < 2 ? even[channel] : odd[channel]));
    } else if constexpr (sizeof(Sample) == 1) {
      return Quad<k>(row.Load(x)[channel]);
    } else if constexpr (sizeof(Sample) == 2) {
      return Quad<k % 2>(LevelsOfSamples(row.Load(x + k / 2 * kLanes<Sample>)[channel]));
    } else {
      return row.Load(x + k * kLanes<Sample>)[channel];
    }
  };
  return MakeArray<3>([&](int channel) { return Batch(MakeArray<kParts>([&](auto k) { return part(k, channel); })); });
}

template <bool kInPairs, class Row>
inline void StoreBatch(const Row& row, ptrdiff_t x, const Pixel<Batch<PartOf<Row>, kParts>>& pixels) {
  using Sample = typename Row::Sample;
  const auto channels = [&](auto make) { return MakeArray<3>([&](int k) { return make(pixels[k].parts); }); };
  if constexpr (kInPairs) {
    row.StorePairs(x, {channels([](auto parts) { return Narrow<int16_t>(parts[0], parts[1]); }),
                       channels([](auto parts) { return Narrow<int16_t>(parts[2], parts[3]); })});
  } else if constexpr (sizeof(Sample) == 1) {
    row.Store(x, channels([](auto parts) { return BytesOfQuads([&](int k) { return parts[k]; }); }));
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
    if constexpr (std::is_integral_v<In>) part += kZeroLevel<In>;
    return Batch(std::array{part});
  }));
  for (ptrdiff_t k = 0; k < count; ++k) {
    const auto sample = [&](int channel) {
      const auto value = out[channel].parts[0][k];
      return std::is_integral_v<Out> ? value - kZeroLevel<Out> : value;
    };
    dst.Put(x + k, Saturated<Out>(MakeArray<3>(sample)));
  }
}

struct InBatches {
  template <class SrcRow, class DstRow>
  static constexpr int kPixels = kParts* kPartPixels<SrcRow>;

  template <class SrcRow, class DstRow>
  static void Columns(const SrcRow& from, const DstRow& to, ptrdiff_t x, ptrdiff_t end, const auto& kernel) {
    constexpr bool kInPairs = sizeof(typename SrcRow::Sample) == 1 && sizeof(typename DstRow::Sample) == 1;
    constexpr ptrdiff_t kFew = kPartPixels<SrcRow>, kBatch = kPixels<SrcRow, DstRow>;
    for (; x <= end - kBatch; x += kBatch) StoreBatch<kInPairs>(to, x, kernel(LoadBatch<kInPairs>(from, x)));
    for (; x < end; x += kFew) MapFew(from, to, x, std::min(kFew, end - x), kernel);
  }

  static void ScalarStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    MapFew(from, to, x, 1, kernel);
  }
};

}  // namespace kroqw::models::cie
