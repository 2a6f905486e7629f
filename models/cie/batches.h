// The way (see frame/walk.h) of the LUV and Lab conversions.
//
// Their formulas are long, so a kernel maps a Pixel of batches (see frame/ways.h, ThroughWideLanes). Integer samples
// reach it as their levels in I32x4, and the levels that it returns are saturated. It needs no scalar form.
#pragma once

#include "models/driver.h"

namespace kroqw::models::cie {

inline constexpr int kParts = 4;

template <class Row>
using PartOf = Vec<Wide<typename Row::Sample>>;

template <class Row>
inline constexpr int kPartPixels = kLanes<Wide<typename Row::Sample>>;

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
    constexpr ptrdiff_t kFew = kPartPixels<SrcRow>, kBatch = kPixels<SrcRow, DstRow>;
    for (; x <= end - kBatch; x += kBatch) VectorStep(from, to, x, kernel);
    for (; x < end; x += kFew) MapFew(from, to, x, std::min(kFew, end - x), kernel);
  }

  // Between two 8-bit rows it is quicker to keep the even pixels in the first two parts and the odd ones in the others.
  // Their 16-bit lanes hold bytes, and saturate as int16_t does; other 16-bit samples are levels.
  template <class SrcRow, class DstRow>
  static void VectorStep(const SrcRow& from, const DstRow& to, ptrdiff_t x, const auto& kernel) {
    using In = typename SrcRow::Sample;
    if constexpr (sizeof(In) == 1 && sizeof(typename DstRow::Sample) == 1) {
      const auto pairs = from.LoadPairs(x);
      const auto words = MakeArray<3>([&](int k) {
        return std::array{As<U16x8>(pairs.even[k]), As<U16x8>(pairs.odd[k])};
      });
      const auto results = PixelThroughWideLanes<int16_t, Saturation::ToType, int32_t, kParts>(kernel, words);
      to.StorePairs(x, {results[0], results[1]});
    } else {
      StepThroughWideLanes<Wide<In>, Saturation::ToLevels, kParts, kParts>(from, to, x, kernel);
    }
  }

  static void ScalarStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    MapFew(from, to, x, 1, kernel);
  }
};

}  // namespace kroqw::models::cie
