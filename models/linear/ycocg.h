// The arithmetics of YCoCg. Pixels are in the order R, G, B and Y, Co, Cg.
#pragma once

#include "frame/ways.h"

namespace kroqw::models::linear::ycocg {

// A signed integer or a vector of them, whose sums wrap.
template <class L>
struct Wrapping {
  L value;

  friend Wrapping operator+(Wrapping a, Wrapping b) { return From(a.Bits() + b.Bits()); }
  friend Wrapping operator-(Wrapping a, Wrapping b) { return From(a.Bits() - b.Bits()); }
  friend Wrapping operator+(Wrapping a, int b) { return a + Wrapping{Splat<L>(b)}; }
  friend Wrapping operator>>(Wrapping a, int count) { return From(a.value >> count); }

 private:
  auto Bits() const {
    if constexpr (Scalar<L>) {
      return static_cast<uint32_t>(value);
    } else {
      return As<Vec<std::make_unsigned_t<LaneOf<L>>>>(value);
    }
  }

  static Wrapping From(Scalar auto bits) { return {static_cast<L>(bits)}; }
  static Wrapping From(Vector auto bits) { return {As<L>(bits)}; }
};

// The kernel that computes formula(a, b, c) with every step wrapping at the width of its lanes.
template <auto kFormula>
struct Wrapped {
  template <class L>
  Pixel<L> operator()(const Pixel<L>& pixel) const {
    const auto [a, b, c] = kFormula(Wrapping<L>{pixel[0]}, Wrapping<L>{pixel[1]}, Wrapping<L>{pixel[2]});
    return {a.value, b.value, c.value};
  }
};

inline constexpr auto PlainFormula = [](auto r, auto g, auto b) {
  const auto green = g + g + 2, others = r + b;
  return std::array{(green + others) >> 2, (r - b + 1) >> 1, (green - others) >> 2};
};

inline constexpr auto PlainInverseFormula = [](auto y, auto co, auto cg) {
  const auto mean = y - cg;  // of red and blue
  return std::array{mean + co, y + cg, mean - co};
};

// Lifting steps: each can be undone from the results of the others, even where it wraps.
inline constexpr auto ReversibleFormula = [](auto r, auto g, auto b) {
  auto co = r - b, mean = b + (co >> 1), cg = g - mean;
  return std::array{mean + (cg >> 1), co, cg};
};

inline constexpr auto ReversibleInverseFormula = [](auto y, auto co, auto cg) {
  auto mean = y - (cg >> 1), b = mean - (co >> 1);
  return std::array{b + co, cg + mean, b};
};

using Plain = Wrapped<PlainFormula>;
using PlainInverse = Wrapped<PlainInverseFormula>;
using Reversible = Wrapped<ReversibleFormula>;
using ReversibleInverse = Wrapped<ReversibleInverseFormula>;

// PlainFormula in unsigned lanes no wider than the samples, with half their range added to Co and Cg. The one chroma
// value that does not fit saturates.
template <Vector V>
inline Pixel<V> PlainByAverages(const Pixel<V>& rgb) {
  const auto [r, g, b] = rgb;
  const auto halfDifference = [](V from, V less) { return AddSaturated(~Average(~from, less), Splat<V>(1)); };
  const V meanRoundedDown = ~Average(~r, ~b);
  return {Average(g, meanRoundedDown), halfDifference(r, b), halfDifference(g, Average(r, b))};
}

// Bytes to bytes, with 128 added to Co and Cg.
struct PlainOffset {
  Pixel<uint8_t> operator()(const Pixel<uint8_t>& rgb) const {
    const auto [y, co, cg] = Plain{}(Widened(rgb));
    return Saturated<uint8_t, 3>({y, co + 128, cg + 128});
  }
  Pixel<U8x16> operator()(const Pixel<U8x16>& rgb) const { return PlainByAverages(rgb); }
};

struct PlainOffsetInverse {
  template <class L>
  Pixel<L> operator()(const Pixel<L>& ycc) const {
    return PlainInverse{}(Pixel<L>{ycc[0], ycc[1] - 128, ycc[2] - 128});
  }
};

// 16 bits to 16 bits. A chroma of 32768 becomes 32767.
struct PlainSaturating {
  Pixel<int16_t> operator()(const Pixel<int16_t>& rgb) const { return Saturated<int16_t>(Plain{}(Widened(rgb))); }
  Pixel<I16x8> operator()(const Pixel<I16x8>& rgb) const {
    const auto ycc = PlainByAverages(MakeArray<3>([&](int k) { return As<U16x8>(rgb[k]) ^ 0x8000; }));
    return MakeArray<3>([&](int k) { return As<I16x8>(ycc[k] ^ 0x8000); });
  }
};

// Here it becomes -32768, on purpose: the inverse wraps too, and takes that for 32768.
struct PlainWrappingTail : ScalarOnly {
  Pixel<int16_t> operator()(const Pixel<int16_t>& rgb) const {
    const auto ycc = Plain{}(Widened(rgb));
    return MakeArray<3>([&](int k) { return static_cast<int16_t>(ycc[k]); });
  }
};

using PlainInWords = Split<WholeBlocks<4>, PlainSaturating, PlainWrappingTail>;

}  // namespace kroqw::models::linear::ycocg
