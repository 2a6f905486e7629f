// Views of luma-chroma images in three planes, two or one, whose rows are accessed as runs of bytes.
//
// LumaRow(y) and ChromaRow(j) offer Load(block) and Store(block, run); chroma rows are numbered as in their plane. A
// packed row holds both, so it is stored whole, through Row(y).
#pragma once

#include "frame/image.h"
#include "resample/chroma.h"

namespace kroqw::resample {

// The pixels that share a chroma sample.
struct Sampling {
  int columns, rows;

  constexpr bool operator==(const Sampling&) const = default;
};

inline constexpr Sampling k422 = {2, 1}, k420 = {2, 2}, k411 = {4, 1}, k1620 = {4, 4};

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

template <class Byte, Sampling kChromaSampling>
struct ThreePlaneImage {
  static constexpr Sampling kSampling = kChromaSampling;
  static constexpr bool kPacked = false;

  bool hasArrays;
  Plane<Byte> luma;
  Chroma<Plane<Byte>> chroma;

  bool HasPointers() const { return hasArrays; }
  bool HasPlanes() const { return luma.HasPointers() && chroma.cb.HasPointers() && chroma.cr.HasPointers(); }
  ptrdiff_t SumOfSteps() const { return luma.step + chroma.cb.step + chroma.cr.step; }

  SampleRow<Byte> LumaRow(ptrdiff_t y) const { return {luma.Row(y)}; }
  SeparateChromaRow<Byte, kSampling.columns> ChromaRow(ptrdiff_t j) const {
    return {{chroma.cb.Row(j)}, {chroma.cr.Row(j)}};
  }
};

template <class Byte, Sampling kChromaSampling, ChromaOrder kOrder>
struct TwoPlaneImage {
  static constexpr Sampling kSampling = kChromaSampling;
  static constexpr bool kPacked = false;

  Plane<Byte> luma, chroma;

  bool HasPointers() const { return luma.HasPointers() && chroma.HasPointers(); }
  bool HasPlanes() const { return true; }
  ptrdiff_t SumOfSteps() const { return luma.step + chroma.step; }

  SampleRow<Byte> LumaRow(ptrdiff_t y) const { return {luma.Row(y)}; }
  PairedChromaRow<Byte, kSampling.columns, kOrder> ChromaRow(ptrdiff_t j) const { return {{chroma.Row(j)}}; }
};

// Each pixel is two bytes: its luma, and one of the chroma samples of its pair.
template <class Byte, PackedOrder kPacking>
struct OnePlaneImage : Plane<Byte> {
  static constexpr Sampling kSampling = k422;
  static constexpr bool kPacked = true;

  using Pixels = SampleRow<Byte, uint16_t>;

  struct LumaOfPixels {
    Pixels pixels;
    auto Load(auto at) const { return EveryOther<LumaByte(kPacking)>(Recast<uint8_t>(pixels.Load(at))); }
  };

  struct ChromaOfPixels {
    Pixels pixels;
    auto Load(auto at) const {
      auto bytes = EveryOther<1 - LumaByte(kPacking)>(Recast<uint8_t>(pixels.Load(at)));
      return InOrder<OrderOf(kPacking)>(Recast<uint16_t>(bytes));
    }
  };

  static auto Pack(const auto& luma, const auto& chroma) {
    auto bytes = Recast<uint8_t>(PairsOf<OrderOf(kPacking)>(chroma));
    return Recast<uint16_t>(LumaByte(kPacking) == 0 ? Zip(luma, bytes) : Zip(bytes, luma));
  }

  ptrdiff_t SumOfSteps() const { return this->step; }

  Pixels Row(ptrdiff_t y) const { return {Plane<Byte>::Row(y)}; }
  LumaOfPixels LumaRow(ptrdiff_t y) const { return {Row(y)}; }
  ChromaOfPixels ChromaRow(ptrdiff_t y) const { return {Row(y)}; }
};

// The plane pointers are fetched once, here: the compiler would fetch them again after every store of a byte.
template <Sampling kSampling, ChromaOrder kOrder = CbFirst, class Byte>
inline ThreePlaneImage<Byte, kSampling> ThreePlanes(Byte* const* origins, const int* steps) {
  const Planes<Byte, 3> planes(origins, steps);
  if (!planes.HasPointers()) return {};
  return {true, planes[0], Reordered<kOrder>(planes[1], planes[2])};
}

template <Sampling kSampling, ChromaOrder kOrder = CbFirst, class Byte>
inline TwoPlaneImage<Byte, kSampling, kOrder> TwoPlanes(Byte* luma, int lumaStep, Byte* chroma, int chromaStep) {
  return {{luma, lumaStep}, {chroma, chromaStep}};
}

template <PackedOrder kPacking, class Byte>
inline OnePlaneImage<Byte, kPacking> OnePlane(Byte* origin, int step) {
  return {{origin, step}};
}

}  // namespace kroqw::resample
