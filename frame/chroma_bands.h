// The rows of luma-chroma images whose chroma is subsampled.
//
// Such an image is walked in bands (band_walk.h), a band being the kRows rows that share one row of chroma. A band is
// accessed in groups, a group being the two columns of those rows that share one chroma sample, in 16-bit lanes:
//
//   Get(x), Put(x, group)         the group at the even column x
//   Load(x), Store(x, groups)     the eight groups of kPairBlock columns, one a lane; the store saturates
//   GetLone(x), PutLone(x, ycc)   the last pixel of an odd 4:2:2 row, which has no partner
#pragma once

#include "frame/coefficients.h"
#include "frame/image.h"

namespace kroqw {

// Which chroma comes first: in plane 1, or at the lower address.
enum ChromaOrder { CbFirst, CrFirst };

// What an image holds of the last pixel of an odd row.
enum class OddColumn { Skipped, LumaOnly, Complete };

template <class L>
struct Chroma {
  L cb, cr;
};

// Takes (first, second) to (Cb, Cr), and back.
template <ChromaOrder kOrder, class L>
inline Chroma<L> Reordered(L a, L b) {
  return kOrder == CbFirst ? Chroma<L>{a, b} : Chroma<L>{b, a};
}

template <class L, size_t kRows>
struct ChromaGroup {
  std::array<Pairs<L>, kRows> luma;
  Chroma<L> chroma;
};

template <size_t kChannels>
inline Pixel<uint8_t, kChannels> Clamped(const Pixel<int32_t, kChannels>& pixel) {
  return MakeArray<kChannels>([&](int k) { return ClampToByte(pixel[k]); });
}

// A row of each of two chroma planes. Sample k serves the k-th group of columns.
template <class T>
struct PlanarChromaRow {
  T* cb;
  T* cr;

  Chroma<int32_t> Get(ptrdiff_t k) const { return {cb[k], cr[k]}; }
  Chroma<I16x8> Load(ptrdiff_t k) const { return {WidenLow(LoadLow<U8x16>(cb + k)), WidenLow(LoadLow<U8x16>(cr + k))}; }

  void Put(ptrdiff_t k, Chroma<int32_t> chroma) const {
    cb[k] = ClampToByte(chroma.cb);
    cr[k] = ClampToByte(chroma.cr);
  }

  void Store(ptrdiff_t k, Chroma<I16x8> chroma) const {
    const U8x16 bytes = Narrow<uint8_t>(chroma.cb, chroma.cr);
    StoreLow(cb + k, bytes);
    StoreHigh(cr + k, bytes);
  }
};

// A row of one plane that holds both.
template <class T, ChromaOrder kOrder>
struct InterleavedChromaRow {
  T* samples;

  Chroma<int32_t> Get(ptrdiff_t k) const { return Reordered<kOrder, int32_t>(samples[2 * k], samples[2 * k + 1]); }

  Chroma<I16x8> Load(ptrdiff_t k) const {
    const auto [first, second] = LoadSamplePairs(samples + 2 * k);
    return Reordered<kOrder>(first, second);
  }

  void Put(ptrdiff_t k, Chroma<int32_t> chroma) const {
    const auto [first, second] = Reordered<kOrder>(chroma.cb, chroma.cr);
    samples[2 * k] = ClampToByte(first);
    samples[2 * k + 1] = ClampToByte(second);
  }

  void Store(ptrdiff_t k, Chroma<I16x8> chroma) const {
    const auto [first, second] = Reordered<kOrder>(chroma.cb, chroma.cr);
    StoreSamplePairs(samples + 2 * k, {first, second});
  }
};

// A band whose luma has a plane of its own. Its groups are accessed as such where they are two columns wide.
template <class T, size_t kRows, class ChromaRow, OddColumn kOddColumn = OddColumn::Skipped, int kColumns = 2>
struct PlanarBand {
  std::array<T*, kRows> luma;
  ChromaRow chroma;

  ChromaGroup<int32_t, kRows> Get(ptrdiff_t x) const requires(kColumns == 2) {
    return {MakeArray<kRows>([&](int r) { return Pairs<int32_t>{luma[r][x], luma[r][x + 1]}; }), chroma.Get(x >> 1)};
  }

  ChromaGroup<I16x8, kRows> Load(ptrdiff_t x) const requires(kColumns == 2) {
    return {MakeArray<kRows>([&](int r) { return LoadSamplePairs(luma[r] + x); }), chroma.Load(x >> 1)};
  }

  void Put(ptrdiff_t x, const ChromaGroup<int32_t, kRows>& group) const requires(kColumns == 2) {
    Repeat<kRows>([&](int r) {
      luma[r][x] = ClampToByte(group.luma[r].even);
      luma[r][x + 1] = ClampToByte(group.luma[r].odd);
    });
    chroma.Put(x >> 1, group.chroma);
  }

  void Store(ptrdiff_t x, const ChromaGroup<I16x8, kRows>& groups) const requires(kColumns == 2) {
    Repeat<kRows>([&](int r) { StoreSamplePairs(luma[r] + x, groups.luma[r]); });
    chroma.Store(x >> 1, groups.chroma);
  }

  Pixel<int32_t> GetLone(ptrdiff_t x) const requires(kColumns == 2 && kOddColumn == OddColumn::Complete) {
    const auto [cb, cr] = chroma.Get(x >> 1);
    return {luma[0][x], cb, cr};
  }

  void PutLone(ptrdiff_t x, const Pixel<int32_t>& ycc) const
      requires(kColumns == 2 && kOddColumn != OddColumn::Skipped) {
    luma[0][x] = ClampToByte(ycc[0]);
    if constexpr (kOddColumn == OddColumn::Complete) chroma.Put(x >> 1, {ycc[1], ycc[2]});
  }
};

// The four bytes of a packed pair of pixels.
enum PackedOrder { YCbYCr, YCrYCb, CbYCrY };

constexpr ChromaOrder OrderOf(PackedOrder packing) { return packing == YCrYCb ? CrFirst : CbFirst; }
constexpr int LumaByte(PackedOrder packing) { return packing == CbYCrY ? 1 : 0; }

// A packed 4:2:2 row: each pixel is its luma and one chroma byte, the first of the order in even columns.
template <class T, PackedOrder kPacking>
struct PackedBand {
  PackedRow<T, 2> row;

  ChromaGroup<int32_t, 1> Get(ptrdiff_t x) const {
    return Grouped<int32_t>({Widened(row.Get(x)), Widened(row.Get(x + 1))});
  }
  ChromaGroup<I16x8, 1> Load(ptrdiff_t x) const { return Grouped<I16x8>(row.LoadPairs(x)); }

  void Put(ptrdiff_t x, const ChromaGroup<int32_t, 1>& group) const {
    const auto [even, odd] = Ungrouped(group);
    row.Put(x, Clamped(even));
    row.Put(x + 1, Clamped(odd));
  }

  void Store(ptrdiff_t x, const ChromaGroup<I16x8, 1>& groups) const { row.StorePairs(x, Ungrouped(groups)); }

  // The second chroma is borrowed from the pair before. A row of one pixel has its one chroma byte for both.
  Pixel<int32_t> GetLone(ptrdiff_t x) const {
    const auto [cb, cr] = Reordered<kOrder>(row.Get(x)[kChroma], row.Get(x > 0 ? x - 1 : x)[kChroma]);
    return {row.Get(x)[kLuma], cb, cr};
  }

  // There is room for the first chroma only.
  void PutLone(ptrdiff_t x, const Pixel<int32_t>& ycc) const {
    row.Put(x, Clamped(InMemory(ycc[0], ycc[kOrder == CbFirst ? 1 : 2])));
  }

 private:
  static constexpr ChromaOrder kOrder = OrderOf(kPacking);
  static constexpr size_t kLuma = LumaByte(kPacking), kChroma = 1 - kLuma;

  template <class L>
  static Pixel<L, 2> InMemory(L luma, L chroma) {
    return kLuma == 0 ? Pixel<L, 2>{luma, chroma} : Pixel<L, 2>{chroma, luma};
  }

  template <class L>
  static ChromaGroup<L, 1> Grouped(const Pairs<Pixel<L, 2>>& p) {
    return {{{{p.even[kLuma], p.odd[kLuma]}}}, Reordered<kOrder>(p.even[kChroma], p.odd[kChroma])};
  }

  template <class L>
  static Pairs<Pixel<L, 2>> Ungrouped(const ChromaGroup<L, 1>& group) {
    const auto [first, second] = Reordered<kOrder>(group.chroma.cb, group.chroma.cr);
    return {InMemory(group.luma[0].even, first), InMemory(group.luma[0].odd, second)};
  }
};

}  // namespace kroqw
