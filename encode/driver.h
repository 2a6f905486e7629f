// Checks an encoder's arguments and walks its region.
#pragma once

#include "frame/checks.h"
#include "frame/columns.h"
#include "frame/luma_chroma.h"
#include "frame/map_bytes.h"

namespace kroqw::encode {

inline constexpr auto EncodePixel = []<class Arithmetic, class L>(Arithmetic, const Pixel<L>& rgb) {
  const auto [cb, cr] = Arithmetic::template ChromaOf<1>(rgb);
  return Pixel<L>{Arithmetic::Luma(rgb), cb, cr};
};

// pairsOfRow(r) gives the pixels that row r contributes to the group.
template <class Arithmetic, class L, size_t kRows>
inline ChromaGroup<L, kRows> EncodeGroup(auto pairsOfRow) {
  ChromaGroup<L, kRows> group;
  Pixel<L> sum{};
  Repeat<kRows>([&](int r) {
    const Pairs<Pixel<L>> pairs = pairsOfRow(r);
    group.luma[r] = {Arithmetic::Luma(pairs.even), Arithmetic::Luma(pairs.odd)};
    Repeat<3>([&](int k) { sum[k] += pairs.even[k] + pairs.odd[k]; });
  });
  group.chroma = Arithmetic::template ChromaOf<2 * kRows>(sum);
  return group;
}

template <class Arithmetic, class Src, Subsampled Dst>
[[gnu::flatten]] void EncodeBands(Src src, Dst dst, ptrdiff_t width, ptrdiff_t height) {
  constexpr size_t kRows = Dst::kRows;
  for (ptrdiff_t band = 0; band < height / ptrdiff_t{kRows}; ++band) {
    const auto from = RowsOfBand<kRows>(src, band);
    const auto to = dst.Band(band);
    ForEachRun(Arithmetic{}, 0, width, [&]<class Run>(Run, ptrdiff_t begin, ptrdiff_t end) {
      const auto vectorStep = [&](ptrdiff_t x) {
        to.Store(x, EncodeGroup<Run, I16x8, kRows>([&](int r) { return from[r].LoadPairs(x); }));
      };
      const auto scalarStep = [&](ptrdiff_t x) {
        to.Put(x, EncodeGroup<Run, int32_t, kRows>([&](int r) {
                 return Pairs<Pixel<int32_t>>{Widened(from[r].Get(x)), Widened(from[r].Get(x + 1))};
               }));
      };
      ForEachColumn<kPairBlock, 2>(begin, end, vectorStep, scalarStep);
    });
  }
}

// `Arithmetic` may be a Split.
template <class Arithmetic, class Src, class Dst>
inline Status Encode(const Src& src, const Dst& dst, ImageSize size, Checks checks = {}) {
  if (const Status error = CheckArguments(checks, size, src, dst)) return error;
  if constexpr (Subsampled<Dst>) {
    EncodeBands<Arithmetic>(src, dst, size.width, size.height);
    return CompletionStatus<Dst>(size);
  } else {
    MapBytes(src, dst, size, Arithmetic{}, EncodePixel);
    return StatusOk;
  }
}

}  // namespace kroqw::encode
