// Views of luma-chroma images whose chroma is subsampled. (4:4:4 images use the views of image.h.)
#pragma once

#include "frame/chroma_bands.h"
#include "frame/image.h"

namespace kroqw {

// The rows of `image` that belong to a band.
template <size_t kRows>
inline auto RowsOfBand(const auto& image, ptrdiff_t band) {
  return MakeArray<kRows>([&](int r) { return image.Row(band * ptrdiff_t{kRows} + r); });
}

template <class T, size_t kBandRows, ChromaOrder kOrder, OddColumn kOddColumn = OddColumn::Skipped>
struct PlanarLumaChroma : Planes<T, 3> {
  static constexpr size_t kRows = kBandRows;

  PlanarBand<T, kRows, PlanarChromaRow<T>, kOddColumn> Band(ptrdiff_t band) const {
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

template <class T, PackedOrder kPacking>
struct PackedLumaChroma : Plane<T> {
  static constexpr size_t kRows = 1;

  PackedBand<T, kPacking> Band(ptrdiff_t y) const { return {{this->Row(y)}}; }
};

// 4:2:2 planes without gaps between their rows.
template <class T>
struct ContiguousLumaChroma : PlanarLumaChroma<T, 1, CbFirst, OddColumn::Complete> {};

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

template <OddColumn kOddColumn, class T>
inline PlanarLumaChroma<T, 1, CbFirst, kOddColumn> Planar422(T* const* planes, const int* steps) {
  return {{planes, steps}};
}

template <PackedOrder kPacking, class T>
inline PackedLumaChroma<T, kPacking> Packed422(T* origin, ptrdiff_t step) {
  return {{origin, step}};
}

// For the exports that take no steps.

template <class T>
inline auto Contiguous420(T* const* planes, ptrdiff_t width) {
  return Planar420(planes, std::array{width, width / 2, width / 2});
}

template <class T>
inline ContiguousLumaChroma<T> Contiguous422(T* const* planes, ptrdiff_t width) {
  return {{{planes, std::array{width, (width + 1) / 2, (width + 1) / 2}}}};
}

// The region as it is walked.
struct Extent {
  ptrdiff_t width, height;
};

inline Extent ExtentOf(const Subsampled auto& /*image*/, ImageSize size) { return {size.width, size.height}; }

// From 256 pixels on, an even contiguous 4:2:2 image is one long row. That moves the boundary between blocks and tail.
template <class T>
inline Extent ExtentOf(const ContiguousLumaChroma<T>& /*image*/, ImageSize size) {
  const ptrdiff_t pixels = ptrdiff_t{size.width} * size.height;
  return size.width % 2 == 0 && pixels >= 256 ? Extent{pixels, 1} : Extent{size.width, size.height};
}

// The result of a conversion between RGB and `Image`: 4:2:0 warns of the column or row that it left out.
template <Subsampled Image>
inline Status CompletionStatus(ImageSize size) {
  return Image::kRows == 2 && (size.width % 2 != 0 || size.height % 2 != 0) ? StatusOddSize : StatusOk;
}

}  // namespace kroqw
