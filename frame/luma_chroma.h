// Luma-chroma images whose chroma is subsampled: where their planes are, how far apart their rows lie, which pixels
// share a chroma sample, and in which order Cb and Cr come. (4:4:4 images use the views of image.h.)
//
// There is one description of each layout, read in two ways: Band(band) gives the groups of a band in pairs of 16-bit
// lanes, for arithmetic (chroma_bands.h), and resample/layouts.h gives their rows as runs of bytes, for moves.
#pragma once

#include "frame/chroma_bands.h"
#include "frame/image.h"

namespace kroqw {

// The pixels that share a chroma sample.
struct Sampling {
  int columns, rows;

  constexpr bool operator==(const Sampling&) const = default;
};

inline constexpr Sampling k422 = {2, 1}, k420 = {2, 2}, k411 = {4, 1}, k1620 = {4, 4};

// The rows of `image` that belong to a band.
template <size_t kRows>
inline auto RowsOfBand(const auto& image, ptrdiff_t band) {
  return MakeArray<kRows>([&](int r) { return image.Row(band * ptrdiff_t{kRows} + r); });
}

// Luma, Cb and Cr each in a plane of its own.
template <class T, Sampling kChromaSampling, OddColumn kOddColumn = OddColumn::Skipped>
struct PlanarLumaChroma {
  static constexpr Sampling kSampling = kChromaSampling;
  static constexpr size_t kRows = kSampling.rows;
  static constexpr bool kPacked = false;

  bool hasArrays;
  Plane<T> luma;
  Chroma<Plane<T>> chroma;

  bool HasPointers() const { return hasArrays; }
  bool HasPlanes() const { return luma.HasPointers() && chroma.cb.HasPointers() && chroma.cr.HasPointers(); }
  ptrdiff_t SumOfSteps() const { return luma.step + chroma.cb.step + chroma.cr.step; }

  PlanarBand<T, kRows, PlanarChromaRow<T>, kOddColumn, kSampling.columns> Band(ptrdiff_t band) const {
    return {RowsOfBand<kRows>(luma, band), {chroma.cb.Row(band), chroma.cr.Row(band)}};
  }
};

// Luma in one plane, and Cb and Cr in pairs in another.
template <class T, Sampling kChromaSampling, ChromaOrder kOrder>
struct SemiPlanarLumaChroma {
  static constexpr Sampling kSampling = kChromaSampling;
  static constexpr size_t kRows = kSampling.rows;
  static constexpr bool kPacked = false;

  Plane<T> luma, chroma;

  bool HasPointers() const { return luma.HasPointers() && chroma.HasPointers(); }
  bool HasPlanes() const { return true; }
  ptrdiff_t SumOfSteps() const { return luma.step + chroma.step; }

  PlanarBand<T, kRows, InterleavedChromaRow<T, kOrder>> Band(ptrdiff_t band) const requires(kSampling.columns == 2) {
    return {RowsOfBand<kRows>(luma, band), {chroma.Row(band)}};
  }
};

// One plane of 4:2:2 pixels, each its luma and one of the chroma samples of its pair.
template <class T, PackedOrder kPixelPacking>
struct PackedLumaChroma : Plane<T> {
  static constexpr Sampling kSampling = k422;
  static constexpr size_t kRows = kSampling.rows;
  static constexpr bool kPacked = true;
  static constexpr PackedOrder kPacking = kPixelPacking;

  ptrdiff_t SumOfSteps() const { return this->step; }

  PackedBand<T, kPacking> Band(ptrdiff_t y) const { return {{this->Row(y)}}; }
};

// 4:2:2 planes without gaps between their rows.
template <class T>
struct ContiguousLumaChroma : PlanarLumaChroma<T, k422, OddColumn::Complete> {};

template <class Image>
concept Subsampled = requires(Image image) {
  image.Band(0);
};

// `steps` is an array of three, or one step for all planes. The plane pointers are fetched once, here: the compiler
// would fetch them again after every store of a byte. Cb and Cr are taken in kOrder.
template <Sampling kSampling, ChromaOrder kOrder = CbFirst, OddColumn kOddColumn = OddColumn::Skipped, class T>
inline PlanarLumaChroma<T, kSampling, kOddColumn> ThreePlanes(T* const* origins, const auto& steps) {
  const Planes<T, 3> planes(origins, steps);
  if (!planes.HasPointers()) return {};
  return {true, planes[0], Reordered<kOrder>(planes[1], planes[2])};
}

template <Sampling kSampling, ChromaOrder kOrder = CbFirst, class T>
inline SemiPlanarLumaChroma<T, kSampling, kOrder> TwoPlanes(T* luma, ptrdiff_t lumaStep, T* chroma,
                                                            ptrdiff_t chromaStep) {
  return {{luma, lumaStep}, {chroma, chromaStep}};
}

template <PackedOrder kPacking, class T>
inline PackedLumaChroma<T, kPacking> OnePlane(T* origin, ptrdiff_t step) {
  return {{origin, step}};
}

// The layouts by the names of the exports.

template <ChromaOrder kOrder = CbFirst, class T>
inline auto Planar420(T* const* planes, const auto& steps) {
  return ThreePlanes<k420, kOrder>(planes, steps);
}

template <ChromaOrder kOrder = CbFirst, class T>
inline auto SemiPlanar420(T* luma, ptrdiff_t lumaStep, T* chroma, ptrdiff_t chromaStep) {
  return TwoPlanes<k420, kOrder>(luma, lumaStep, chroma, chromaStep);
}

template <OddColumn kOddColumn, class T>
inline auto Planar422(T* const* planes, const int* steps) {
  return ThreePlanes<k422, CbFirst, kOddColumn>(planes, steps);
}

template <PackedOrder kPacking, class T>
inline auto Packed422(T* origin, ptrdiff_t step) {
  return OnePlane<kPacking>(origin, step);
}

// For the exports that take no steps.

template <class T>
inline auto Contiguous420(T* const* planes, ptrdiff_t width) {
  return Planar420(planes, std::array{width, width / 2, width / 2});
}

template <class T>
inline ContiguousLumaChroma<T> Contiguous422(T* const* planes, ptrdiff_t width) {
  return {ThreePlanes<k422, CbFirst, OddColumn::Complete>(planes, std::array{width, (width + 1) / 2, (width + 1) / 2})};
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
