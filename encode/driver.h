// Checks an encoder's arguments and walks its region.
#pragma once

#include "frame/band_walk.h"
#include "frame/checks.h"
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

// What an encoder does with a group of rows. `LoneArithmetic` converts the last pixel of an odd row, where the
// destination has a place for it.
template <class LoneArithmetic>
struct EncodeGroups {
  static constexpr ptrdiff_t kColumns = 2, kVectorColumns = kPairBlock;

  template <class Run, class Row, size_t kRows>
  void Vector(Run, const std::array<Row, kRows>& from, const auto& to, ptrdiff_t x) const {
    to.Store(x, EncodeGroup<Run, I16x8, kRows>([&](int r) { return from[r].LoadPairs(x); }));
  }

  template <class Run, class Row, size_t kRows>
  void Scalar(Run, const std::array<Row, kRows>& from, const auto& to, ptrdiff_t x) const {
    to.Put(x, EncodeGroup<Run, int32_t, kRows>([&](int r) { return GetPair(from[r], x); }));
  }

  // Only some bands have a place for the last pixel of an odd row.
  void Lone(auto /*run*/, const auto& from, const auto& to, ptrdiff_t x) const {
    if constexpr (requires { to.PutLone(x, {}); })
      to.PutLone(x, PixelEncoder<LoneArithmetic>{}(Widened(from[0].Get(x))));
  }
};

template <class Arithmetic>
struct TailOf : std::type_identity<Arithmetic> {};

template <Boundary kBoundary, class Blocks, class Tail>
struct TailOf<Split<kBoundary, Blocks, Tail>> : std::type_identity<Tail> {};

// `Arithmetic` may be a Split.
template <class Arithmetic, class Lone = typename TailOf<Arithmetic>::type, class Src, class Dst>
inline Status Encode(const Src& src, const Dst& dst, ImageSize size, Checks checks = {}) {
  if (const Status error = CheckArguments(checks, size, src, dst)) return error;
  if constexpr (Subsampled<Dst>) {
    WalkBands<Arithmetic>(src, dst, ExtentOf(dst, size), EncodeGroups<Lone>{});
    return CompletionStatus<Dst>(size);
  } else {
    WalkRows<InPixelOrder<BytesInWords>>(src, dst, size, typename Adapt<PixelEncoder, Arithmetic>::Type{});
    return StatusOk;
  }
}

}  // namespace kroqw::encode
