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

// `pairs` is the number of pairs in a row.
struct InterpolatedGroups {
  static constexpr ptrdiff_t kColumns = 2, kVectorColumns = kPairBlock;

  ptrdiff_t pairs;

  template <class Run>
  void Vector(Run, const auto& from, const auto& to, ptrdiff_t x) const {
    const ptrdiff_t k = x / 2;
    const auto groups = from.Load(x);
    const auto repeatLast = [](I16x8 v) { return ShiftLanesDown<1>(v) | ShiftLanesUp<7>(ShiftLanesDown<7>(v)); };
    const auto next = k + kPairBlock / 2 < pairs
                          ? from.chroma.Load(k + 1)
                          : Chroma<I16x8>{repeatLast(groups.chroma.cb), repeatLast(groups.chroma.cr)};
    DecodeInterpolatedGroup<Run>(groups, next, [&](int r, const auto& rgb) { to[r].StorePairs(x, rgb); });
  }

  template <class Run>
  void Scalar(Run, const auto& from, const auto& to, ptrdiff_t x) const {
    const auto next = from.chroma.Get(Min(x / 2 + 1, pairs - 1));
    DecodeInterpolatedGroup<Run>(from.Get(x), next, [&](int r, const auto& rgb) { PutPair(to[r], x, rgb); });
  }
};

template <class Arithmetic, Subsampled Src, class Dst>
inline Status DecodeInterpolated(const Src& src, const Dst& dst, ImageSize size, Checks checks) {
  if (const Status error = CheckArguments(checks, size, src, dst)) return error;
  WalkBands<Arithmetic>(src, dst, ExtentOf(src, size), InterpolatedGroups{size.width / 2});
  return CompletionStatus<Src>(size);
}

}  // namespace kroqw::decode
