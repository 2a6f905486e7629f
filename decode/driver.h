// Checks a decoder's arguments and walks its region.
#pragma once

#include "frame/checks.h"
#include "frame/columns.h"
#include "frame/luma_chroma.h"
#include "frame/ways.h"

namespace kroqw::decode {

// An arithmetic as a kernel from Y, Cb, Cr to R, G, B.
template <class Arithmetic>
struct PixelDecoder {
  template <class L>
  Pixel<L> operator()(const Pixel<L>& pixel) const {
    const Chroma<L> chroma = {pixel[1], pixel[2]};
    if constexpr (requires { Arithmetic::Convert(pixel[0], chroma); }) {
      return Arithmetic::Convert(pixel[0], chroma);
    } else {
      return Arithmetic::Apply(pixel[0], Arithmetic::Terms(chroma));
    }
  }
};

// Calls write(r, pairs) with the R, G and B of each row of the group.
template <class Arithmetic, class L, size_t kRows>
inline void DecodeGroup(const ChromaGroup<L, kRows>& group, auto write) {
  const auto terms = Arithmetic::Terms(group.chroma);
  Repeat<kRows>([&](int r) {
    write(r,
          Pairs<Pixel<L>>{Arithmetic::Apply(group.luma[r].even, terms), Arithmetic::Apply(group.luma[r].odd, terms)});
  });
}

inline void PutPair(const auto& row, ptrdiff_t x, const Pairs<Pixel<int32_t>>& pair) {
  row.Put(x, Clamped(pair.even));
  row.Put(x + 1, Clamped(pair.odd));
}

template <class Arithmetic, Subsampled Src, class Dst>
KROQW_FLATTEN void DecodeBands(Src src, Dst dst, Extent extent) {
  for (ptrdiff_t band = 0; band < extent.height / ptrdiff_t{Src::kRows}; ++band) {
    const auto from = src.Band(band);
    const auto to = RowsOfBand<Src::kRows>(dst, band);
    ForEachRun(Arithmetic{}, 0, extent.width, [&]<class Run>(Run, ptrdiff_t begin, ptrdiff_t end) {
      const auto vectorStep = [&](ptrdiff_t x) {
        DecodeGroup<Run>(from.Load(x), [&](int r, const auto& pairs) { to[r].StorePairs(x, pairs); });
      };
      const auto scalarStep = [&](ptrdiff_t x) {
        DecodeGroup<Run>(from.Get(x), [&](int r, const auto& pair) { PutPair(to[r], x, pair); });
      };
      ForEachColumn<kPairBlock, 2>(begin, end, vectorStep, scalarStep);
      if constexpr (requires { from.GetLone(0); }) {
        if ((end - begin) % 2 != 0) to[0].Put(end - 1, Clamped(PixelDecoder<Run>{}(from.GetLone(end - 1))));
      }
    });
  }
}

// `Arithmetic` may be a Split.
template <class Arithmetic, class Src, class Dst>
inline Status Decode(const Src& src, const Dst& dst, ImageSize size, Checks checks = {}) {
  if (const Status error = CheckArguments(checks, size, src, dst)) return error;
  if constexpr (Subsampled<Src>) {
    DecodeBands<Arithmetic>(src, dst, ExtentOf(src, size));
    return CompletionStatus<Src>(size);
  } else {
    WalkRows<InPixelOrder<BytesInWords>>(src, dst, size, typename Adapt<PixelDecoder, Arithmetic>::Type{});
    return StatusOk;
  }
}

}  // namespace kroqw::decode
