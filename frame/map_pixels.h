// The row walk of operations whose every pixel depends on that pixel alone, and that compute in 32-bit lanes.
//
// A kernel is a callable from Pixel<L, n> to Pixel<M, m>, written once for scalars and vectors. Integer samples arrive
// as int32_t or I32x4, and float samples as float or F32x4. Results for integer samples are int32_t or I32x4, and are
// saturated to the destination type. Each pixel is read before it is written, so a destination may be its source.
#pragma once

#include "frame/columns.h"
#include "frame/image.h"
#include "frame/simd/arithmetic.h"

namespace kroqw {
namespace map_pixels {

// Lanes 4 kQuad to 4 kQuad + 3.
template <int kQuad, Vector V>
inline Vec<Wide<LaneOf<V>>> Quad(V v) {
  if constexpr (sizeof(LaneOf<V>) == 1) {
    return Quad<kQuad % 2>(As<U16x8>(kQuad < 2 ? WidenLow(v) : WidenHigh(v)));
  } else if constexpr (sizeof(LaneOf<V>) == 2) {
    return kQuad == 0 ? WidenLow(v) : WidenHigh(v);
  } else {
    return v;
  }
}

// One vector of T from quad(0), quad(1), ...
template <class T>
inline Vec<T> FromQuads(auto quad) {
  if constexpr (sizeof(T) == 1) {
    return Narrow<T>(Narrow<int16_t>(quad(0), quad(1)), Narrow<int16_t>(quad(2), quad(3)));
  } else if constexpr (sizeof(T) == 2) {
    return Narrow<T>(quad(0), quad(1));
  } else {
    return quad(0);
  }
}

template <class T, Vector V, size_t kChannels>
inline auto MapVectors(const Pixel<V, kChannels>& in, const auto& kernel) {
  const auto quads = MakeArray<kLanes<T> / 4>(
      [&](auto q) { return kernel(MakeArray<kChannels>([&](int k) { return Quad<q>(in[k]); })); });
  return MakeArray<std::tuple_size_v<typename decltype(quads)::value_type>>(
      [&](int k) { return FromQuads<T>([&](int q) { return quads[q][k]; }); });
}

}  // namespace map_pixels

// Converts the columns from `begin` up to `end`. The samples of both rows have the same size.
template <class SrcRow, class DstRow, class Kernel>
inline void MapColumns(const SrcRow& src, const DstRow& dst, ptrdiff_t begin, ptrdiff_t end, const Kernel& kernel) {
  using namespace map_pixels;
  using In = typename SrcRow::Sample;
  using Out = typename DstRow::Sample;
  static_assert(sizeof(In) == sizeof(Out));
  const auto vectorStep = [&](ptrdiff_t x) {
    if constexpr (sizeof(In) == 1) {
      const auto [even, odd] = src.LoadPairs(x);
      dst.StorePairs(x, {MapVectors<int16_t>(interleave::AllAs<U16x8>(even), kernel),
                         MapVectors<int16_t>(interleave::AllAs<U16x8>(odd), kernel)});
    } else {
      dst.Store(x, MapVectors<Out>(src.Load(x), kernel));
    }
  };
  const auto scalarStep = [&](ptrdiff_t x) { dst.Put(x, Saturated<Out>(kernel(Widened(src.Get(x))))); };
  ForEachColumn<kLanes<In>>(begin, end, vectorStep, scalarStep);
}

// Converts a region whose arguments have been checked. `kernel` may be a Split.
template <class Src, class Dst, class Kernel>
[[gnu::flatten]] void MapPixels(Src src, Dst dst, ImageSize size, Kernel kernel) {
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    ForEachRun(kernel, 0, size.width,
               [srcRow = src.Row(y), dstRow = dst.Row(y)](const auto& run, auto begin, auto end) {
                 MapColumns(srcRow, dstRow, begin, end, run);
               });
  }
}

}  // namespace kroqw
