// Writes a band of a destination: the few rows whose chroma is made together.
#pragma once

#include "resample/copy_plane.h"
#include "resample/layouts.h"

namespace kroqw::resample {

// Luma rows y, y + kPitch, ..., and the rows of the destination's chroma from chromaY on, as far apart.
template <int kRows, int kPitch = 1>
struct Band {
  ptrdiff_t y, chromaY;
};

// `size` rounded toward zero to whole blocks.
constexpr ImageSize InWholeBlocks(ImageSize size, Sampling block) {
  return {size.width - size.width % block.columns, size.height - size.height % block.rows};
}

template <int kCount, int kPitch = 1>
inline auto LumaRows(const auto& image, ptrdiff_t y) {
  return MakeArray<kCount>([&](int r) { return LumaRow(image, y + r * kPitch); });
}

template <int kCount, int kPitch = 1>
inline auto ChromaRows(const auto& image, ptrdiff_t j) {
  return MakeArray<kCount>([&](int r) { return ChromaRow(image, j + r * kPitch); });
}

template <class Row, size_t kCount>
inline auto LoadAll(const std::array<Row, kCount>& rows, auto at) {
  return MakeArray<kCount>([&](int r) { return rows[r].Load(at); });
}

// Between two luma planes, luma is copied beforehand and takes no part in the bands.
template <class Src, class Dst>
inline constexpr bool kCopiesLumaPlane = !Src::kPacked && !Dst::kPacked;

struct NoLuma {};

// makeLuma(block) and makeChroma(block) give arrays with a run for each row. `width` is a multiple of kGroup.
template <int kGroup, class Dst, int kRows, int kPitch, class MakeLuma, class Stores = Cached>
inline void WriteBand(const Dst& dst, Band<kRows, kPitch> band, ptrdiff_t width, MakeLuma makeLuma, auto makeChroma,
                      Stores stores = {}) {
  if constexpr (Dst::kPacked) {
    const auto rows = MakeArray<kRows>([&](int r) { return PixelRow(dst, band.y + r * kPitch); });
    ForEachBlock<kCacheLine, kGroup>(0, width, [&](auto at) {
      auto luma = makeLuma(at);
      auto chroma = makeChroma(at);
      Repeat<kRows>([&](int r) { rows[r].Store(at, Pack<Dst::kPacking>(luma[r], chroma[r]), stores); });
    });
  } else {
    constexpr int kChromaRows = kRows / Dst::kSampling.rows;
    const auto lumaRows = LumaRows<kRows, kPitch>(dst, band.y);
    const auto chromaRows = ChromaRows<kChromaRows, kPitch>(dst, band.chromaY);
    ForEachBlock<kCacheLine, kGroup>(0, width, [&](auto at) {
      auto chroma = makeChroma(at);
      if constexpr (!std::is_same_v<MakeLuma, NoLuma>) {
        auto luma = makeLuma(at);
        Repeat<kRows>([&](int r) { lumaRows[r].Store(at, luma[r], stores); });
      }
      Repeat<kChromaRows>([&](int r) { chromaRows[r].Store(at, chroma[r], stores); });
    });
  }
}

// WriteBand with the source's luma unchanged.
template <class Src, class Dst, int kRows, int kPitch, class Stores = Cached>
inline void ConvertBand(const Src& src, const Dst& dst, Band<kRows, kPitch> band, ptrdiff_t width, auto makeChroma,
                        Stores stores = {}) {
  constexpr int kGroup = std::max(Src::kSampling.columns, Dst::kSampling.columns);
  if constexpr (kCopiesLumaPlane<Src, Dst>) {
    WriteBand<kGroup>(dst, band, width, NoLuma{}, makeChroma, stores);
  } else {
    const auto rows = LumaRows<kRows, kPitch>(src, band.y);
    const auto loadLuma = [&](auto at) { return LoadAll(rows, at); };
    WriteBand<kGroup>(dst, band, width, loadLuma, makeChroma, stores);
  }
}

}  // namespace kroqw::resample
