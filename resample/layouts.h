// The luma-chroma images of frame/luma_chroma.h read as runs of bytes.
//
// LumaRow(image, y) and ChromaRow(image, j) offer Load(block) and Store(block, run); chroma rows are numbered as in
// their plane. A packed row holds both, so it is stored whole, through PixelRow(image, y).
#pragma once

#include "frame/image.h"
#include "frame/luma_chroma.h"
#include "resample/chroma.h"

namespace kroqw::resample {

template <class Byte>
inline bool HasAlignedRows(const Plane<Byte>& plane) {
  return IsAligned(plane.origin) && plane.step % kVectorBytes == 0;
}

template <class Byte, int kShared>
struct SeparateChromaRow {
  SampleRow<Byte, uint8_t, kShared> cb, cr;

  auto Load(auto at) const { return Reordered<CbFirst>(cb.Load(at), cr.Load(at)); }

  void Store(auto at, const auto& chroma, auto stores) const {
    auto separate = Separate(chroma);
    cb.Store(at, separate.cb, stores);
    cr.Store(at, separate.cr, stores);
  }
};

template <class Byte, int kShared, ChromaOrder kOrder>
struct PairedChromaRow {
  SampleRow<Byte, uint16_t, kShared> pairs;

  auto Load(auto at) const { return InOrder<kOrder>(pairs.Load(at)); }
  void Store(auto at, const auto& chroma, auto stores) const { pairs.Store(at, PairsOf<kOrder>(chroma), stores); }
};

template <class Byte, Sampling kSampling, OddColumn kOddColumn>
inline SampleRow<Byte> LumaRow(const PlanarLumaChroma<Byte, kSampling, kOddColumn>& image, ptrdiff_t y) {
  return {image.luma.Row(y)};
}

template <class Byte, Sampling kSampling, OddColumn kOddColumn>
inline SeparateChromaRow<Byte, kSampling.columns> ChromaRow(const PlanarLumaChroma<Byte, kSampling, kOddColumn>& image,
                                                            ptrdiff_t j) {
  return {{image.chroma.cb.Row(j)}, {image.chroma.cr.Row(j)}};
}

template <class Byte, Sampling kSampling, ChromaOrder kOrder>
inline SampleRow<Byte> LumaRow(const SemiPlanarLumaChroma<Byte, kSampling, kOrder>& image, ptrdiff_t y) {
  return {image.luma.Row(y)};
}

template <class Byte, Sampling kSampling, ChromaOrder kOrder>
inline PairedChromaRow<Byte, kSampling.columns, kOrder> ChromaRow(
    const SemiPlanarLumaChroma<Byte, kSampling, kOrder>& image, ptrdiff_t j) {
  return {{image.chroma.Row(j)}};
}

// A packed row: each pixel two bytes, its luma and one chroma sample of its pair.
template <class Byte, PackedOrder kPacking>
struct PackedPixels : SampleRow<Byte, uint16_t> {};

template <class Byte, PackedOrder kPacking>
struct LumaOfPixels {
  PackedPixels<Byte, kPacking> pixels;

  auto Load(auto at) const { return EveryOther<LumaByte(kPacking)>(Recast<uint8_t>(pixels.Load(at))); }
};

template <class Byte, PackedOrder kPacking>
struct ChromaOfPixels {
  PackedPixels<Byte, kPacking> pixels;

  auto Load(auto at) const {
    auto bytes = EveryOther<1 - LumaByte(kPacking)>(Recast<uint8_t>(pixels.Load(at)));
    return InOrder<OrderOf(kPacking)>(Recast<uint16_t>(bytes));
  }
};

template <class Byte, PackedOrder kPacking>
inline PackedPixels<Byte, kPacking> PixelRow(const PackedLumaChroma<Byte, kPacking>& image, ptrdiff_t y) {
  return {{image.Row(y)}};
}

template <class Byte, PackedOrder kPacking>
inline LumaOfPixels<Byte, kPacking> LumaRow(const PackedLumaChroma<Byte, kPacking>& image, ptrdiff_t y) {
  return {PixelRow(image, y)};
}

template <class Byte, PackedOrder kPacking>
inline ChromaOfPixels<Byte, kPacking> ChromaRow(const PackedLumaChroma<Byte, kPacking>& image, ptrdiff_t y) {
  return {PixelRow(image, y)};
}

// The run of packed pixels made of runs of luma and chroma.
template <PackedOrder kPacking>
inline auto Pack(const auto& luma, const auto& chroma) {
  auto bytes = Recast<uint8_t>(PairsOf<OrderOf(kPacking)>(chroma));
  return Recast<uint16_t>(LumaByte(kPacking) == 0 ? Zip(luma, bytes) : Zip(bytes, luma));
}

}  // namespace kroqw::resample
