// Views of luma-chroma images whose chroma is subsampled. (4:4:4 images use the views of image.h.)
//
// Such an image is walked in bands, a band being the kRows rows that share one row of chroma. A band is accessed in
// groups, a group being the two columns of those rows that share one chroma sample:
//
//   Get(x), Put(x, group)         the group at the even column x
//   Load(x), Store(x, groups)     the eight groups of kPairBlock columns, one a lane; the store saturates
#pragma once

#include "frame/coefficients.h"
#include "frame/image.h"

namespace kroqw {

// Which chroma comes first: in plane 1, or at the lower address.
enum ChromaOrder { CbFirst, CrFirst };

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

// A row of each of two chroma planes. Sample k serves columns 2k and 2k + 1.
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

// A band whose luma has a plane of its own.
template <class T, size_t kRows, class ChromaRow>
struct PlanarBand {
  std::array<T*, kRows> luma;
  ChromaRow chroma;

  ChromaGroup<int32_t, kRows> Get(ptrdiff_t x) const {
    return {MakeArray<kRows>([&](int r) { return Pairs<int32_t>{luma[r][x], luma[r][x + 1]}; }), chroma.Get(x >> 1)};
  }

  ChromaGroup<I16x8, kRows> Load(ptrdiff_t x) const {
    return {MakeArray<kRows>([&](int r) { return LoadSamplePairs(luma[r] + x); }), chroma.Load(x >> 1)};
  }

  void Put(ptrdiff_t x, const ChromaGroup<int32_t, kRows>& group) const {
    Repeat<kRows>([&](int r) {
      luma[r][x] = ClampToByte(group.luma[r].even);
      luma[r][x + 1] = ClampToByte(group.luma[r].odd);
    });
    chroma.Put(x >> 1, group.chroma);
  }

  void Store(ptrdiff_t x, const ChromaGroup<I16x8, kRows>& groups) const {
    Repeat<kRows>([&](int r) { StoreSamplePairs(luma[r] + x, groups.luma[r]); });
    chroma.Store(x >> 1, groups.chroma);
  }
};

// The rows of `image` that belong to a band.
template <size_t kRows>
inline auto RowsOfBand(const auto& image, ptrdiff_t band) {
  return MakeArray<kRows>([&](int r) { return image.Row(band * ptrdiff_t{kRows} + r); });
}

template <class T, size_t kBandRows, ChromaOrder kOrder>
struct PlanarLumaChroma : Planes<T, 3> {
  static constexpr size_t kRows = kBandRows;

  PlanarBand<T, kRows, PlanarChromaRow<T>> Band(ptrdiff_t band) const {
    const auto [cb, cr] = Reordered<kOrder>((*this)[1].Row(band), (*this)[2].Row(band));
    return {RowsOfBand<kRows>((*this)[0], band), {cb, cr}};
  }
};

template <class T, ChromaOrder kOrder>
struct SemiPlanarLumaChroma {
  static constexpr size_t kRows = 2;

  Plane<T> luma, chroma;

  bool HasPointers() const { return luma.HasPointers() && chroma.HasPointers(); }
  bool HasPlanes() const { return true; }

  PlanarBand<T, kRows, InterleavedChromaRow<T, kOrder>> Band(ptrdiff_t band) const {
    return {RowsOfBand<kRows>(luma, band), {chroma.Row(band)}};
  }
};

template <class Image>
concept Subsampled = requires(Image image) {
  image.Band(0);
};

template <ChromaOrder kOrder = CbFirst, class T>
inline PlanarLumaChroma<T, 2, kOrder> Planar420(T* const* planes, const auto& steps) {
  return {{planes, steps}};
}

template <ChromaOrder kOrder = CbFirst, class T>
inline SemiPlanarLumaChroma<T, kOrder> SemiPlanar420(T* luma, ptrdiff_t lumaStep, T* chroma, ptrdiff_t chromaStep) {
  return {{luma, lumaStep}, {chroma, chromaStep}};
}

// The result of a conversion between RGB and `Image`: 4:2:0 warns of the column or row that it left out.
template <Subsampled Image>
inline Status CompletionStatus(ImageSize size) {
  return Image::kRows == 2 && (size.width % 2 != 0 || size.height % 2 != 0) ? StatusOddSize : StatusOk;
}

}  // namespace kroqw
