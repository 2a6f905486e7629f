// The common ways (see walk.h) between rows and a kernel's lanes.
#pragma once

#include "frame/simd/arithmetic.h"
#include "frame/walk.h"

namespace kroqw {

// Samples as they are stored: Pixel<Sample> or Pixel<Vec<Sample>>, in and out.
struct AsStored {
  template <class SrcRow, class DstRow>
  static constexpr int kPixels = kLanes<typename SrcRow::Sample>;

  static void VectorStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    to.Store(x, kernel(from.Load(x)));
  }
  static void ScalarStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    to.Put(x, kernel(from.Get(x)));
  }
};

// Bytes as Pixel<int32_t> or Pixel<I16x8>. The results are saturated.
struct BytesInWords {
  template <class SrcRow, class DstRow>
  static constexpr int kPixels = kPairBlock;

  static void VectorStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    const auto [even, odd] = from.LoadPairs(x);
    to.StorePairs(x, {kernel(even), kernel(odd)});
  }
  static void ScalarStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    to.Put(x, Saturated<uint8_t>(kernel(Widened(from.Get(x)))));
  }
};

// 8-bit or 16-bit samples as Pixel<int32_t> or Pixel<I32x4>. The results are saturated.
struct InWideLanes : AsStored {
  template <class DstRow>
  static void VectorStep(const auto& from, const DstRow& to, ptrdiff_t x, const auto& kernel) {
    using Sample = typename DstRow::Sample;
    if constexpr (sizeof(Sample) == 1) {
      BytesInWords::VectorStep(from, to, x,
                               [&](const auto& words) { return InQuads<int16_t>(AllAs<U16x8>(words), kernel); });
    } else {
      to.Store(x, InQuads<Sample>(from.Load(x), kernel));
    }
  }

  template <class DstRow>
  static void ScalarStep(const auto& from, const DstRow& to, ptrdiff_t x, const auto& kernel) {
    to.Put(x, Saturated<typename DstRow::Sample>(kernel(Widened(from.Get(x)))));
  }

 private:
  template <class T, Vector V, size_t kChannels>
  static auto InQuads(const Pixel<V, kChannels>& words, const auto& kernel) {
    const auto low = kernel(MakeArray<kChannels>([&](int k) { return WidenLow(words[k]); }));
    const auto high = kernel(MakeArray<kChannels>([&](int k) { return WidenHigh(words[k]); }));
    return MakeArray<std::tuple_size_v<decltype(low)>>([&](int k) { return Narrow<T>(low[k], high[k]); });
  }
};

}  // namespace kroqw
