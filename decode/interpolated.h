// The 4:2:0 decoder that interpolates chroma along the row: an odd pixel takes the mean of the chroma samples on
// either side of it. The last pair has no sample to its right, and repeats its own.
#pragma once

#include "decode/driver.h"
#include "frame/simd/arithmetic.h"

namespace kroqw::decode {

template <class Arithmetic, class L>
inline void DecodeInterpolatedGroup(const ChromaGroup<L, 2>& group, Chroma<L> next, auto write) {
  const auto even = Arithmetic::Terms(group.chroma);
  const auto odd = Arithmetic::Terms(Chroma<L>{Average(group.chroma.cb, next.cb), Average(group.chroma.cr, next.cr)});
  Repeat<2>([&](int r) {
    write(r, Pairs<Pixel<L>>{Arithmetic::Apply(group.luma[r].even, even), Arithmetic::Apply(group.luma[r].odd, odd)});
  });
}

template <class Arithmetic, Subsampled Src, class Dst>
KROQW_FLATTEN Status DecodeInterpolated(Src src, Dst dst, ImageSize size, Checks checks) {
  if (const Status error = CheckArguments(checks, size, src, dst)) return error;
  const ptrdiff_t pairs = size.width / 2;
  for (ptrdiff_t band = 0; band < size.height / 2; ++band) {
    const auto from = src.Band(band);
    const auto to = RowsOfBand<2>(dst, band);
    const auto vectorStep = [&](ptrdiff_t x) {
      const ptrdiff_t k = x / 2;
      const auto groups = from.Load(x);
      const auto repeatLast = [](I16x8 v) { return ShiftLanesDown<1>(v) | ShiftLanesUp<7>(ShiftLanesDown<7>(v)); };
      const auto next = k + kPairBlock / 2 < pairs
                            ? from.chroma.Load(k + 1)
                            : Chroma<I16x8>{repeatLast(groups.chroma.cb), repeatLast(groups.chroma.cr)};
      DecodeInterpolatedGroup<Arithmetic>(groups, next, [&](int r, const auto& rgb) { to[r].StorePairs(x, rgb); });
    };
    const auto scalarStep = [&](ptrdiff_t x) {
      const auto next = from.chroma.Get(Min(x / 2 + 1, pairs - 1));
      DecodeInterpolatedGroup<Arithmetic>(from.Get(x), next, [&](int r, const auto& rgb) { PutPair(to[r], x, rgb); });
    };
    ForEachColumn<kPairBlock, 2>(0, size.width, vectorStep, scalarStep);
  }
  return CompletionStatus<Src>(size);
}

}  // namespace kroqw::decode
