// The weights between RGB and the luma-chroma models, and the clamp of their scalar code.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace kroqw {

// A coefficient with kFractionBits fractional bits, rounded to nearest.
template <int kFractionBits>
consteval int32_t WithFractionBits(double coefficient) {
  return static_cast<int32_t>(coefficient * (1 << kFractionBits) + (coefficient < 0 ? -0.5 : 0.5));
}

consteval int32_t Q16(double coefficient) { return WithFractionBits<16>(coefficient); }
consteval int32_t Q15(double coefficient) { return WithFractionBits<15>(coefficient); }

// The same, cut toward zero.
consteval int32_t Q15TowardZero(double coefficient) { return static_cast<int32_t>(coefficient * (1 << 15)); }

struct RgbWeights {
  int32_t r, g, b;
  friend constexpr bool operator==(const RgbWeights&, const RgbWeights&) = default;
};

// The weights of a decoder. Analog YUV has U in the place of Cb, and V in the place of Cr.
struct InverseWeights {
  int32_t luma, redFromCr, greenFromCr, greenFromCb, blueFromCb;
  int32_t lumaOffset;  // the code of black
  friend constexpr bool operator==(const InverseWeights&, const InverseWeights&) = default;
};

// All weights have 16 fractional bits. Chroma is offset by 128 in every set.
struct CoefficientSet {
  RgbWeights luma, cb, cr;
  InverseWeights inverse;
  bool reservesExtremes = false;  // encoders limit their results to 1..254
};

// BT.601, from full-range RGB to studio range.
inline constexpr CoefficientSet CoefficientSetBt601Studio = {
    .luma = {Q16(0.257), Q16(0.504), Q16(0.098)},
    .cb = {Q16(-0.148), Q16(-0.291), Q16(0.439)},
    .cr = {Q16(0.439), Q16(-0.368), Q16(-0.071)},
    .inverse = {Q16(1.164), Q16(1.596), Q16(-0.813), Q16(-0.392), Q16(2.017), 16},
};

// BT.709, from full-range RGB to studio range.
inline constexpr CoefficientSet CoefficientSetBt709Csc = {
    .luma = {Q16(0.183), Q16(0.614), Q16(0.062)},
    .cb = {Q16(-0.101), Q16(-0.338), Q16(0.439)},
    .cr = {Q16(0.439), Q16(-0.399), Q16(-0.040)},
    .inverse = {Q16(1.164), Q16(1.793), Q16(-0.534), Q16(-0.213), Q16(2.115), 16},
};

// BT.709, for RGB that is already in studio range.
inline constexpr CoefficientSet CoefficientSetBt709Hdtv = {
    .luma = {Q16(0.213), Q16(0.715), Q16(0.072)},
    .cb = {Q16(-0.117), Q16(-0.394), Q16(0.511)},
    .cr = {Q16(0.511), Q16(-0.464), Q16(-0.047)},
    .inverse = {Q16(1), Q16(1.540), Q16(-0.459), Q16(-0.183), Q16(1.816), 0},
    .reservesExtremes = true,
};

// Analog YUV, whose chroma is a weighted difference from luma: U from B - Y, and V from R - Y.
struct DifferenceSet {
  RgbWeights luma;
  int32_t u, v;
  InverseWeights inverse;
};

inline constexpr DifferenceSet CoefficientSetYuvAnalog = {
    .luma = {Q16(0.299), Q16(0.587), Q16(0.114)},
    .u = Q16(0.492),
    .v = Q16(0.877),
    .inverse = {Q16(1), Q16(1.140), Q16(-0.581), Q16(-0.394), Q16(2.032), 0},
};

inline constexpr int16_t kChromaOffset = 128;

inline constexpr int32_t kByteClampZero = 370;
inline constexpr auto ByteClampTable = [] {
  std::array<uint8_t, 1000> table{};
  for (int32_t k = 0; k < std::ssize(table); ++k) table[k] = std::clamp(k - kByteClampZero, 0, 255);
  return table;
}();

// Limits a value from -370 to 629, which covers every luma-chroma formula, to a byte.
inline uint8_t ClampToByte(int32_t value) { return ByteClampTable[value + kByteClampZero]; }

}  // namespace kroqw
