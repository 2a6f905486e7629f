// Checks a decoder's arguments and walks its region.
#pragma once

#include "frame/band_walk.h"
#include "frame/checks.h"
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

// What a decoder does with a group of rows.
struct DecodeGroups {
  static constexpr ptrdiff_t kColumns = 2, kVectorColumns = kPairBlock;

  template <class Run>
  void Vector(Run, const auto& from, const auto& to, ptrdiff_t x) const {
    DecodeGroup<Run>(from.Load(x), [&](int r, const auto& pairs) { to[r].StorePairs(x, pairs); });
  }

  template <class Run>
  void Scalar(Run, const auto& from, const auto& to, ptrdiff_t x) const {
    DecodeGroup<Run>(from.Get(x), [&](int r, const auto& pair) { PutPair(to[r], x, pair); });
  }

  // Only some bands hold the last pixel of an odd row.
  template <class Run>
  void Lone(Run, const auto& from, const auto& to, ptrdiff_t x) const {
    if constexpr (requires { from.GetLone(x); }) to[0].Put(x, Clamped(PixelDecoder<Run>{}(from.GetLone(x))));
  }
};

// `Arithmetic` may be a Split.
template <class Arithmetic, class Src, class Dst>
inline Status Decode(const Src& src, const Dst& dst, ImageSize size, Checks checks = {}) {
  if (const Status error = CheckArguments(checks, size, src, dst)) return error;
  if constexpr (Subsampled<Src>) {
    WalkBands<Arithmetic>(src, dst, ExtentOf(src, size), DecodeGroups{});
    return CompletionStatus<Src>(size);
  } else {
    WalkRows<InPixelOrder<BytesInWords>>(src, dst, size, typename Adapt<PixelDecoder, Arithmetic>::Type{});
    return StatusOk;
  }
}

}  // namespace kroqw::decode
