// The rows that the stages of AHD hand to each other.
//
// Even and odd columns are kept apart, so that a vector holds sites of one colour and no lane is wasted.
#pragma once

#include "frame/image.h"

namespace kroqw::demosaic::ahd {

inline constexpr int kReach = 5;    // how far from a pixel the samples lie that decide it
inline constexpr int kBlocks = 11;  // of kPairBlock columns; so few that all rows stay in the first-level cache
inline constexpr int kColumns = kBlocks * kPairBlock;

// One value a column. L is eight lanes of any width.
template <class L>
class Row {
 public:
  // lanes: columns c, c + 2, ... c + 14, where c = kPairBlock * block + offset. Lanes outside the row are arbitrary.
  L Get(ptrdiff_t block, int offset) const {
    const L* aligned = &vectors_[Index(block, offset)];
    return offset >> 1 == 0 ? *aligned : Load<L>(Advance(aligned, (offset >> 1) * ptrdiff_t{sizeof(L) / 8}));
  }

  void Put(ptrdiff_t block, int parity, const L& lanes) { vectors_[Index(block, parity)] = lanes; }

 private:
  static ptrdiff_t Index(ptrdiff_t block, int offset) { return 1 + (offset & 1) * kBlocks + block; }

  L vectors_[2 * kBlocks + 2];  // padding, the even columns, the odd columns, padding
};

// How two pixels differ. A member whose range needs it is centred, so that both compare as signed numbers.
template <class L>
struct Distance {
  I16x8 luma;
  L chroma;
};

template <class L>
struct Row<Distance<L>> {
  Row<I16x8> luma;
  Row<L> chroma;

  Distance<L> Get(ptrdiff_t block, int offset) const { return {luma.Get(block, offset), chroma.Get(block, offset)}; }

  void Put(ptrdiff_t block, int parity, const Distance<L>& distance) {
    luma.Put(block, parity, distance.luma);
    chroma.Put(block, parity, distance.chroma);
  }
};

// A pixel as it is compared with its neighbours. What `chroma` holds is up to the arithmetic of the sample type.
template <class L>
struct LumaChroma {
  I16x8 luma;
  std::array<L, 2> chroma;
};

template <class L>
struct Row<LumaChroma<L>> {
  Row<I16x8> luma;
  Row<L> chroma[2];

  LumaChroma<L> Get(ptrdiff_t block, int offset) const {
    return {luma.Get(block, offset), {chroma[0].Get(block, offset), chroma[1].Get(block, offset)}};
  }

  void Put(ptrdiff_t block, int parity, const LumaChroma<L>& pixel) {
    luma.Put(block, parity, pixel.luma);
    Repeat<2>([&](int k) { chroma[k].Put(block, parity, pixel.chroma[k]); });
  }
};

// The last kCount rows that a stage has made, by their number.
template <class T, uint32_t kCount>
class Ring {
 public:
  T& operator[](uint32_t y) { return rows_[y % kCount]; }

 private:
  T rows_[kCount];
};

}  // namespace kroqw::demosaic::ahd
