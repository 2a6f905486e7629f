// The formulas of AHD that serve both sample types. Samples of either type are in 16-bit lanes.
#pragma once

#include "demosaic/ahd_rows.h"
#include "frame/coefficients.h"
#include "frame/simd/arithmetic.h"

namespace kroqw::demosaic::ahd {

// BT.601 with eight fractional bits. Sums are rounded to nearest, halves up.
inline constexpr RgbWeights kLumaWeights = {66, 129, 25}, kCbWeights = {-38, -74, 112}, kCrWeights = {112, -94, -18};
inline constexpr int kWeightBits = 8, kWeightRounding = 1 << (kWeightBits - 1);

// v - 32768 and back: SSE3 orders and multiplies signed 16-bit lanes only.
inline I16x8 Centred(U16x8 v) { return As<I16x8>(v ^ 0x8000); }
inline U16x8 Uncentred(I16x8 v) { return As<U16x8>(v) ^ 0x8000; }

// Modulo 65536.
inline U16x8 Sum(const std::array<U16x8, 2>& v) { return v[0] + v[1]; }
inline U16x8 Sum(const std::array<U16x8, 4>& v) { return v[0] + v[1] + v[2] + v[3]; }

// |a - b|
inline U16x8 Gap(I16x8 a, I16x8 b) { return As<U16x8>(Max(a, b)) - As<U16x8>(Min(a, b)); }

// The green at a red or blue site, from the five samples c0 g1 c2 g3 c4 of a line through it:
// ((g1 + g3) >> 1) + ((2 c2 - c0 - c4) >> 2), limited to the range between g1 and g3.
inline U16x8 EstimateGreen(const std::array<U16x8, 5>& line) {
  const I16x8 g1 = Centred(line[1]), g3 = Centred(line[3]);
  const I16x8 low = Min(g1, g3), high = Max(g1, g3);
  const I16x8 mean = low + As<I16x8>(Gap(g1, g3) >> 1);
  // The second term equals (c2 - Average(c0, c4)) >> 1, and ~v is 65535 - v.
  const I16x8 correction = Centred(Average(line[2], ~Average(line[0], line[4])));
  return Uncentred(Min(Max(AddSaturated(mean, correction), low), high));
}

inline I16x8 Exceeds(I16x8 a, I16x8 b) { return a > b; }
inline I16x8 Exceeds(I32x8 a, I32x8 b) { return ToWords({a.low > b.low, a.high > b.high}); }

template <class L>
struct Neighbours {
  Distance<L> left, right, up, down;
};

// How many more of its four neighbours resemble a pixel in the horizontal estimate than in the vertical one.
template <class L>
inline I16x8 HomogeneityDifference(const Neighbours<L>& horizontal, const Neighbours<L>& vertical) {
  const auto threshold = [&](auto part) {
    return Min(Max(horizontal.left.*part, horizontal.right.*part), Max(vertical.up.*part, vertical.down.*part));
  };
  const I16x8 epsY = threshold(&Distance<L>::luma);
  const L epsC = threshold(&Distance<L>::chroma);
  // lanes: -1 for a neighbour that is too far
  const auto miss = [&](const Distance<L>& d) { return Exceeds(d.luma, epsY) | Exceeds(d.chroma, epsC); };
  const auto misses = [&](const Neighbours<L>& n) { return miss(n.left) + miss(n.right) + miss(n.up) + miss(n.down); };
  return misses(horizontal) - misses(vertical);
}

// Bit k tells whether pixel k of a block takes the vertical estimate, given the pixels that vote for it, those whose
// vote is tied, and the choice left of the block. A choice runs through ties as a carry runs through a sum.
inline uint32_t ResolveTies(uint32_t vertical, uint32_t tied, bool leftIsVertical) {
  const uint32_t sum = (vertical | tied) + vertical + leftIsVertical;
  return vertical | (tied & ~sum);
}

}  // namespace kroqw::demosaic::ahd
