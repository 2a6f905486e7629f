// The arithmetics of the encoders. Each has two members, for int32_t and for I16x8 lanes:
//
//   Luma(rgb)                 the luma of a pixel
//   ChromaOf<kPixels>(sum)    the chroma of kPixels pixels, from the sums of their channels
//
// One whose chroma is made from other sums also has Share(rgb), which gives what a pixel adds to them.
#pragma once

#include <bit>

#include "frame/coefficients.h"
#include "frame/luma_chroma.h"
#include "frame/simd/arithmetic.h"

namespace kroqw::encode {

// (r R + g G + b B + kBias) >> 16, exactly, for weights that sum to 65536 at most.
template <RgbWeights kWeights, int32_t kBias>
inline int32_t LumaQ16(const Pixel<int32_t>& rgb) {
  return (kWeights.r * rgb[0] + kWeights.g * rgb[1] + kWeights.b * rgb[2] + kBias) >> 16;
}

// Each weight is split into 256 high + low, and then the sums of both parts fit 16 bits.
template <RgbWeights kWeights, int32_t kBias>
inline I16x8 LumaQ16(const Pixel<I16x8>& rgb) {
  constexpr RgbWeights kHigh = {(kWeights.r + 128) >> 8, (kWeights.g + 128) >> 8, (kWeights.b + 128) >> 8};
  constexpr RgbWeights kLow = {kWeights.r - 256 * kHigh.r, kWeights.g - 256 * kHigh.g, kWeights.b - 256 * kHigh.b};
  static_assert(Max(kLow.r, 0) + Max(kLow.g, 0) + Max(kLow.b, 0) <= 128);
  static_assert(Min(kLow.r, 0) + Min(kLow.g, 0) + Min(kLow.b, 0) >= -128);
  static_assert(kBias % 256 == 0);
  const auto sum = [&](RgbWeights w) {
    return MulLow(As<U16x8>(rgb[0]), w.r) + MulLow(As<U16x8>(rgb[1]), w.g) + MulLow(As<U16x8>(rgb[2]), w.b);
  };
  return As<I16x8>((sum(kHigh) + As<U16x8>(As<I16x8>(sum(kLow)) >> 8) + uint16_t{kBias >> 8}) >> 8);
}

// r R + g G + b B in 32 bits.
template <class L>
inline auto ChannelSum(const Pixel<L>& rgb, RgbWeights w) {
  return WeightedSum(rgb[0], w.r, rgb[1], w.g) + WeightedSum(rgb[2], w.b, rgb[2], 0);
}

// The same for chroma weights. They sum to zero, so two differences do for three channels.
template <RgbWeights kWeights, class L>
inline auto ChromaSum(const Pixel<L>& rgb) {
  static_assert(kWeights.r + kWeights.g + kWeights.b == 0);
  const auto [r, g, b] = rgb;
  if constexpr (kWeights.r > INT16_MAX) {
    return WeightedSum(g - r, kWeights.g, b - r, kWeights.b);
  } else if constexpr (kWeights.b > INT16_MAX) {
    return WeightedSum(r - b, kWeights.r, g - b, kWeights.g);
  } else {
    return WeightedSum(r - g, kWeights.r, b - g, kWeights.b);  // Cb and Cr share these differences
  }
}

template <bool kReservesExtremes, class L>
inline L Limited(L code) {
  return kReservesExtremes ? Clamp(code, 1, 254) : code;
}

// What an encoder adds to its chroma before it truncates.
inline constexpr int32_t kChromaPlusHalf = Q16(128.5);
inline constexpr int32_t kChromaPlusEighth = Q16(128.125);

// The whole weighted sum with 16 fractional bits. kCrDeficit is taken off the sum for Cr.
template <const CoefficientSet& kSet, int32_t kChromaBias, int32_t kCrDeficit = 0>
struct ExactQ16 {
  template <class L>
  static L Luma(const Pixel<L>& rgb) {
    return Limited<kSet.reservesExtremes>(LumaQ16<kSet.luma, (kSet.inverse.lumaOffset << 16) + Q16(0.5)>(rgb));
  }

  template <unsigned kPixels, class L>
  static Chroma<L> ChromaOf(const Pixel<L>& sum) {
    constexpr int32_t kBias = kChromaBias * kPixels;
    constexpr int kShift = 16 + std::countr_zero(kPixels);
    return {Limited<kSet.reservesExtremes>(ToWords((ChromaSum<kSet.cb>(sum) + kBias) >> kShift)),
            Limited<kSet.reservesExtremes>(ToWords((ChromaSum<kSet.cr>(sum) + (kBias - kCrDeficit)) >> kShift))};
  }
};

enum NegativeProducts { Downward, TowardZero };

// An output whose three products are each cut short before they are added:
//   (((r R) >> productShift) + ((g G) >> productShift) + ((b B) >> productShift) + bias) >> shift
struct ProductSum {
  RgbWeights weights;
  int productShift;
  int32_t bias;
  int shift;
  NegativeProducts negatives = Downward;
};

template <ProductSum kSum>
inline int32_t Evaluate(const Pixel<int32_t>& rgb) {
  const auto term = [](int32_t v, int32_t weight) {
    return kSum.negatives == TowardZero ? v * weight / (1 << kSum.productShift) : (v * weight) >> kSum.productShift;
  };
  return (term(rgb[0], kSum.weights.r) + term(rgb[1], kSum.weights.g) + term(rgb[2], kSum.weights.b) + kSum.bias) >>
         kSum.shift;
}

template <ProductSum kSum>
inline I16x8 Evaluate(const Pixel<I16x8>& rgb) {
  U16x8 sum = Splat<U16x8>(kSum.bias);
  const auto add = [&](I16x8 v, int32_t weight) {
    const U16x8 scaled = As<U16x8>(v) << (16 - kSum.productShift);
    if (weight >= 0) {
      sum += MulHigh(scaled, weight);
    } else if (kSum.negatives == TowardZero) {
      sum -= MulHigh(scaled, -weight);
    } else {
      sum += As<U16x8>(MulHigh(As<I16x8>(scaled), weight));
    }
  };
  add(rgb[0], kSum.weights.r);
  add(rgb[1], kSum.weights.g);
  add(rgb[2], kSum.weights.b);
  // A byte with eight fractional bits leaves no room for a sign, and no such sum is negative.
  return kSum.shift == 8 ? As<I16x8>(sum >> 8) : As<I16x8>(sum) >> kSum.shift;
}

// The chroma sums are stated for the number of pixels that share a sample in the exports that use them.
struct ProductSums {
  ProductSum luma, cb, cr;
  bool reservesExtremes = false;
};

template <const ProductSums& kSums>
struct HighProducts {
  template <class L>
  static L Luma(const Pixel<L>& rgb) {
    return Limited<kSums.reservesExtremes>(Evaluate<kSums.luma>(rgb));
  }

  template <unsigned kPixels, class L>
  static Chroma<L> ChromaOf(const Pixel<L>& sum) {
    return {Limited<kSums.reservesExtremes>(Evaluate<kSums.cb>(sum)),
            Limited<kSums.reservesExtremes>(Evaluate<kSums.cr>(sum))};
  }
};

}  // namespace kroqw::encode
