// Checks an encoder's arguments and walks its region.
#pragma once

#include "frame/checks.h"
#include "frame/columns.h"
#include "frame/luma_chroma.h"
#include "frame/ways.h"

namespace kroqw::encode {

// An arithmetic as a kernel from R, G, B to Y, Cb, Cr.
template <class Arithmetic>
struct PixelEncoder {
  template <class L>
  Pixel<L> operator()(const Pixel<L>& rgb) const {
    const auto [cb, cr] = Arithmetic::template ChromaOf<1>(rgb);
    return {Arithmetic::Luma(rgb), cb, cr};
  }
};

// What a pixel adds to the sums that its chroma is made from: R, G and B, unless the arithmetic says otherwise.
template <class Arithmetic, class L>
inline Pixel<L> ShareOf(const Pixel<L>& rgb) {
  if constexpr (requires { Arithmetic::Share(rgb); }) {
    return Arithmetic::Share(rgb);
  } else {
    return rgb;
  }
}

// The two pixels at column x, as LoadPairs gives sixteen.
inline Pairs<Pixel<int32_t>> GetPair(const auto& row, ptrdiff_t x) {
  return {Widened(row.Get(x)), Widened(row.Get(x + 1))};
}

// pairsOfRow(r) gives the pixels that row r contributes to the group.
template <class Arithmetic, class L, size_t kRows>
inline ChromaGroup<L, kRows> EncodeGroup(auto pairsOfRow) {
  ChromaGroup<L, kRows> group;
  Pixel<L> sum{};
  Repeat<kRows>([&](int r) {
    const Pairs<Pixel<L>> pairs = pairsOfRow(r);
    group.luma[r] = {Arithmetic::Luma(pairs.even), Arithmetic::Luma(pairs.odd)};
    const Pixel<L> even = ShareOf<Arithmetic>(pairs.even), odd = ShareOf<Arithmetic>(pairs.odd);
    Repeat<3>([&](int k) { sum[k] += even[k] + odd[k]; });
  });
  group.chroma = Arithmetic::template ChromaOf<2 * kRows>(sum);
  return group;
}

// `Lone` converts the last pixel of an odd row, where the destination has a place for it.
template <class Arithmetic, class Lone, class Src, Subsampled Dst>
KROQW_FLATTEN void EncodeBands(Src src, Dst dst, Extent extent) {
  constexpr size_t kRows = Dst::kRows;
  for (ptrdiff_t band = 0; band < extent.height / ptrdiff_t{kRows}; ++band) {
    const auto from = RowsOfBand<kRows>(src, band);
    const auto to = dst.Band(band);
    ForEachRun(Arithmetic{}, 0, extent.width, [&]<class Run>(Run, ptrdiff_t begin, ptrdiff_t end) {
      const auto vectorStep = [&](ptrdiff_t x) {
        to.Store(x, EncodeGroup<Run, I16x8, kRows>([&](int r) { return from[r].LoadPairs(x); }));
      };
      const auto scalarStep = [&](ptrdiff_t x) {
        to.Put(x, EncodeGroup<Run, int32_t, kRows>([&](int r) { return GetPair(from[r], x); }));
      };
      ForEachColumn<kPairBlock, 2>(begin, end, vectorStep, scalarStep);
    });
    if constexpr (requires { to.PutLone(0, {}); }) {
      const ptrdiff_t last = extent.width - 1;
      if (last % 2 == 0) to.PutLone(last, PixelEncoder<Lone>{}(Widened(from[0].Get(last))));
    }
  }
}

template <class Arithmetic>
struct TailOf : std::type_identity<Arithmetic> {};

template <Boundary kBoundary, class Blocks, class Tail>
struct TailOf<Split<kBoundary, Blocks, Tail>> : std::type_identity<Tail> {};

// `Arithmetic` may be a Split.
template <class Arithmetic, class Lone = typename TailOf<Arithmetic>::type, class Src, class Dst>
inline Status Encode(const Src& src, const Dst& dst, ImageSize size, Checks checks = {}) {
  if (const Status error = CheckArguments(checks, size, src, dst)) return error;
  if constexpr (Subsampled<Dst>) {
    EncodeBands<Arithmetic, Lone>(src, dst, ExtentOf(dst, size));
    return CompletionStatus<Dst>(size);
  } else {
    WalkRows<InPixelOrder<BytesInWords>>(src, dst, size, typename Adapt<PixelEncoder, Arithmetic>::Type{});
    return StatusOk;
  }
}

}  // namespace kroqw::encode
