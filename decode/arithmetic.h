// The arithmetics of the decoders. Each has two members, for int32_t and for I16x8 lanes:
//
//   Terms(chroma)           what a chroma sample adds to R, G and B; made once for the pixels that share it
//   Apply(luma, terms)      the R, G and B of one of those pixels, not yet saturated
#pragma once

#include "frame/coefficients.h"
#include "frame/luma_chroma.h"
#include "frame/simd/arithmetic.h"

namespace kroqw::decode {

// A sum with 16 fractional bits in each of eight 16-bit lanes.
struct WideSum {
  U16x8 whole;
  // 32767 less the fraction: how much more of a fraction the sum takes before it carries. In this form the carry is
  // one signed comparison.
  I16x8 room;

  explicit WideSum(int32_t value)
      : whole(Splat<U16x8>(value >> 16)), room(Opaque(Splat<I16x8>(0x7fff - (value & 0xffff)))) {}

  template <int32_t kWeight>
  WideSum& AddProduct(I16x8 sample) {
    const I16x8 before = room;
    room = As<I16x8>(As<U16x8>(room) - MulLow(As<U16x8>(sample), kWeight));
    whole += WholeOfProduct<kWeight>(sample) - As<U16x8>(room > before);
    return *this;
  }

  // (sample * kWeight) >> 16
  template <int32_t kWeight>
  static U16x8 WholeOfProduct(I16x8 sample) {
    const auto v = As<U16x8>(sample);
    if constexpr (kWeight >= INT16_MIN && kWeight < 0) return As<U16x8>(MulHigh(sample, kWeight));
    return MulHigh(v, kWeight & 0xffff) + v * static_cast<uint16_t>(kWeight >> 16);
  }
};

// The constants to add to the weighted raw samples for R, G and B: the offsets of black and grey, and `rounding`.
constexpr RgbWeights FoldedOffsets(const InverseWeights& w, int32_t rounding) {
  const int32_t black = rounding - w.luma * w.lumaOffset;
  return {black - kChromaOffset * w.redFromCr, black - kChromaOffset * (w.greenFromCr + w.greenFromCb),
          black - kChromaOffset * w.blueFromCb};
}

// The whole weighted sum with 16 fractional bits, rounded down.
template <InverseWeights kWeights, RgbWeights kOffsets>
struct ExactQ16 {
  static Pixel<int32_t> Terms(Chroma<int32_t> c) {
    return {kWeights.redFromCr * c.cr + kOffsets.r,
            kWeights.greenFromCr * c.cr + kWeights.greenFromCb * c.cb + kOffsets.g,
            kWeights.blueFromCb * c.cb + kOffsets.b};
  }

  static Pixel<int32_t> Apply(int32_t luma, const Pixel<int32_t>& terms) {
    return MakeArray<3>([&](int k) { return (kWeights.luma * luma + terms[k]) >> 16; });
  }

  static Pixel<WideSum> Terms(Chroma<I16x8> c) {
    return {WideSum(kOffsets.r).AddProduct<kWeights.redFromCr>(c.cr),
            WideSum(kOffsets.g).AddProduct<kWeights.greenFromCr>(c.cr).template AddProduct<kWeights.greenFromCb>(c.cb),
            WideSum(kOffsets.b).AddProduct<kWeights.blueFromCb>(c.cb)};
  }

  static Pixel<I16x8> Apply(I16x8 luma, const Pixel<WideSum>& terms) {
    if constexpr (kWeights.luma == Q16(1)) {
      return MakeArray<3>([&](int k) { return luma + As<I16x8>(terms[k].whole); });
    } else {
      const U16x8 whole = WideSum::WholeOfProduct<kWeights.luma>(luma);
      const auto fraction = As<I16x8>(MulLow(As<U16x8>(luma), kWeights.luma) ^ 0x8000);  // less 32768, like `room`
      return MakeArray<3>([&](int k) { return As<I16x8>(whole + terms[k].whole) - (fraction > terms[k].room); });
    }
  }

  // Both steps at once, for 4:4:4: where terms are not shared, 32-bit products are cheaper than carries.
  static Pixel<I16x8> Convert(I16x8 luma, Chroma<I16x8> c) requires(kWeights.luma != Q16(1)) {
    const auto fraction = [](int32_t weight) { return static_cast<int16_t>(weight); };  // from -0.5 to 0.5
    const auto whole = [](int32_t weight) { return static_cast<int16_t>((weight + Q16(0.5)) >> 16); };
    constexpr InverseWeights w = kWeights;
    const I32x8 r = WeightedSum(luma, fraction(w.luma), c.cr, fraction(w.redFromCr)) + kOffsets.r;
    const I32x8 g = WeightedSum(luma, fraction(w.luma), c.cr, fraction(w.greenFromCr)) +
                    WeightedSum(luma, 0, c.cb, fraction(w.greenFromCb)) + kOffsets.g;
    const I32x8 b = WeightedSum(luma, fraction(w.luma), c.cb, fraction(w.blueFromCb)) + kOffsets.b;
    const I16x8 grey = luma * whole(w.luma);
    return {ToWords(r >> 16) + grey + c.cr * whole(w.redFromCr),
            ToWords(g >> 16) + grey + c.cr * whole(w.greenFromCr) + c.cb * whole(w.greenFromCb),
            ToWords(b >> 16) + grey + c.cb * whole(w.blueFromCb)};
  }
};

template <InverseWeights kWeights>
using RoundedQ16 = ExactQ16<kWeights, FoldedOffsets(kWeights, Q16(0.5))>;

template <InverseWeights kWeights>
using TruncatedQ16 = ExactQ16<kWeights, FoldedOffsets(kWeights, 0)>;

// BT.601 with the offsets of the decimal formula (-222.912, 135.616, -276.8), which are not quite those of the weights.
using DecimalOffsetQ16 = ExactQ16<CoefficientSetBt601Studio.inverse, RgbWeights{-14608761, 8887730, -18140365}>;

// Every product rounds down, so subtracting the products of the magnitudes gives a slightly higher green.
enum GreenForm { GreenByAddition, GreenBySubtraction };

// Weights with 13 fractional bits, each product cut to kFractionBits before the sum. kRounding is added to the sum.
template <InverseWeights kWeights, GreenForm kGreen, int16_t kRounding = 8, int kFractionBits = 4>
struct Q13 {
  template <class L>
  static Pixel<L> Terms(Chroma<L> c) {
    const L cb = Centred<kChromaOffset>(c.cb), cr = Centred<kChromaOffset>(c.cr);
    const L green = kGreen == GreenByAddition
                        ? kRounding + MulHigh(cr, kWeights.greenFromCr) + MulHigh(cb, kWeights.greenFromCb)
                        : kRounding - MulHigh(cr, -kWeights.greenFromCr) - MulHigh(cb, -kWeights.greenFromCb);
    return {kRounding + MulHigh(cr, kWeights.redFromCr), green, kRounding + MulHigh(cb, kWeights.blueFromCb)};
  }

  template <class L>
  static Pixel<L> Apply(L luma, const Pixel<L>& terms) {
    const L term =
        kWeights.luma == 1 << 13 ? luma << kFractionBits : MulHigh(Centred<kWeights.lumaOffset>(luma), kWeights.luma);
    return MakeArray<3>([&](int k) -> L { return (term + terms[k]) >> kFractionBits; });
  }

 private:
  // Scaled so that the high half of a product has kFractionBits.
  template <int16_t kOffset, class L>
  static L Centred(L sample) {
    return (sample - kOffset) << (3 + kFractionBits);
  }
};

// The coarser forms of analog YUV, which truncate.
template <InverseWeights kWeights>
using HalfStep = Q13<kWeights, GreenByAddition, 0, 1>;

template <InverseWeights kWeights>
using WholeStep = Q13<kWeights, GreenByAddition, 0, 0>;

}  // namespace kroqw::decode
