// A run of chroma samples, in the form in which it was loaded: Cb and Cr apart, or in pairs.
//
// Only moves carry chroma as runs of bytes, so these forms live with them. The operations of frame/simd/runs.h apply to
// either form. A store asks for the form it needs, so chroma is split or merged at
// most once on its way, and not at all between layouts that agree.
#pragma once

#include "frame/luma_chroma.h"
#include "frame/simd/runs.h"

namespace kroqw::resample {

template <int kCount>
using SeparateChroma = Chroma<Run<uint8_t, kCount>>;

template <ChromaOrder kOrder, int kCount>
struct PairedChroma {
  Run<uint16_t, kCount> pairs;
};

template <ChromaOrder kOrder, int kCount>
inline PairedChroma<kOrder, kCount> InOrder(const Run<uint16_t, kCount>& pairs) {
  return {pairs};
}

// The two bytes of every 16-bit lane exchanged.
inline constexpr auto SwapBytes = [](U8x16 v) { return As<U8x16>(As<U16x8>(v) << 8 | As<U16x8>(v) >> 8); };

template <int kCount>
inline SeparateChroma<kCount> Separate(const SeparateChroma<kCount>& chroma) {
  return chroma;
}

template <ChromaOrder kOrder, int kCount>
inline SeparateChroma<kCount> Separate(const PairedChroma<kOrder, kCount>& chroma) {
  auto bytes = Recast<uint8_t>(chroma.pairs);
  return Reordered<kOrder>(EveryOther<0>(bytes), EveryOther<1>(bytes));
}

template <ChromaOrder kWanted, int kCount>
inline Run<uint16_t, kCount> PairsOf(const SeparateChroma<kCount>& chroma) {
  auto [first, second] = Reordered<kWanted>(chroma.cb, chroma.cr);
  return Recast<uint16_t>(Zip(first, second));
}

template <ChromaOrder kWanted, ChromaOrder kOrder, int kCount>
inline Run<uint16_t, kCount> PairsOf(const PairedChroma<kOrder, kCount>& chroma) {
  return kWanted == kOrder ? chroma.pairs : Bytewise(SwapBytes, chroma.pairs);
}

// `op` maps runs to a run. All arguments have the same form.
template <int kCount>
inline auto OnBothChannels(auto op, const SeparateChroma<kCount>& chroma, const auto&... more) {
  auto cb = op(chroma.cb, more.cb...);
  return Chroma<decltype(cb)>{cb, op(chroma.cr, more.cr...)};
}

template <ChromaOrder kOrder, int kCount>
inline auto OnBothChannels(auto op, const PairedChroma<kOrder, kCount>& chroma, const auto&... more) {
  return InOrder<kOrder>(op(chroma.pairs, more.pairs...));
}

inline auto BytewiseChroma(auto op, const auto&... chroma) {
  return OnBothChannels([&](const auto&... runs) { return Bytewise(op, runs...); }, chroma...);
}

inline auto ZipChroma(const auto& a, const auto& b) {
  return OnBothChannels([](const auto&... runs) { return Zip(runs...); }, a, b);
}

template <int kFirst>
inline auto EveryOtherChroma(const auto& chroma) {
  return OnBothChannels([](const auto& run) { return EveryOther<kFirst>(run); }, chroma);
}

}  // namespace kroqw::resample
