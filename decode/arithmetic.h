// The arithmetics of the decoders. Each has two members, for int32_t and for I16x8 lanes:
//
//   Terms(chroma)           what a chroma sample adds to R, G and B; made once for the pixels that share it
//   Apply(luma, terms)      the R, G and B of one of those pixels, not yet saturated
#pragma once

#include "frame/coefficients.h"
#include "frame/luma_chroma.h"
#include "frame/simd/arithmetic.h"

namespace kroqw::decode {

// A weight with 16 fractional bits as its nearest whole number and a fraction from -0.5 to 0.5.
constexpr int16_t WholeOf(int32_t weight) { return static_cast<int16_t>((weight + Q16(0.5)) >> 16); }
constexpr int16_t FractionOf(int32_t weight) { return static_cast<int16_t>(weight); }

// A sum with 16 fractional bits in each of eight 16-bit lanes.
struct WideSum {
  U16x8 whole;
  // 32767 less the fraction: how much more of a fraction the sum takes before it carries. In this form the carry is
  // one signed comparison.
  I16x8 room;

  // sample * kWeight + kOffset. Raising the sample by the right amount gives the product the fraction of the offset, so
  // that nothing carries.
  template <int32_t kWeight, int32_t kOffset>
  static WideSum Of(I16x8 sample) {
    // The least raise r with kWeight r = kOffset modulo 2^16. If there is one, there is one below 2^16.
    constexpr int32_t kNoRaise = 65536;
    constexpr int32_t kRaise = [] {
      int32_t raise = 0;
      while (raise < kNoRaise && (int64_t{kWeight} * raise - kOffset) % 65536 != 0) ++raise;
      return raise;
    }();
    static_assert(kRaise < kNoRaise,
                  "no raise of the sample gives its product the fraction of the offset: the offset's fraction must be "
                  "a multiple of the largest power of two that divides the weight");
    // Raised samples must not wrap, and they never would both as signed and as unsigned lanes.
    using Lane = std::conditional_t<kRaise + 255 <= UINT16_MAX, uint16_t, int16_t>;
    constexpr int64_t kFraction = static_cast<Lane>(kWeight);
    constexpr auto kWhole = static_cast<uint16_t>((kWeight - kFraction) >> 16);
    constexpr auto kRest = static_cast<uint16_t>((kOffset - kFraction * static_cast<Lane>(kRaise)) >> 16);
    const U16x8 v = As<U16x8>(sample), raised = v + uint16_t{kRaise};
    return {As<U16x8>(MulHigh(As<Vec<Lane>>(raised), kFraction)) + v * kWhole + kRest,
            As<I16x8>(0x7fff - MulLow(raised, kFraction))};
  }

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
    return As<U16x8>(MulHigh(sample, FractionOf(kWeight)) + sample * WholeOf(kWeight));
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
    return {WideSum::Of<kWeights.redFromCr, kOffsets.r>(c.cr),
            WideSum::Of<kWeights.greenFromCr, kOffsets.g>(c.cr).template AddProduct<kWeights.greenFromCb>(c.cb),
            WideSum::Of<kWeights.blueFromCb, kOffsets.b>(c.cb)};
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
    constexpr InverseWeights w = kWeights;
    const I32x8 r = WeightedSum(luma, FractionOf(w.luma), c.cr, FractionOf(w.redFromCr)) + kOffsets.r;
    const I32x8 g = WeightedSum(luma, FractionOf(w.luma), c.cr, FractionOf(w.greenFromCr)) +
                    WeightedSum(luma, 0, c.cb, FractionOf(w.greenFromCb)) + kOffsets.g;
    const I32x8 b = WeightedSum(luma, FractionOf(w.luma), c.cb, FractionOf(w.blueFromCb)) + kOffsets.b;
    const I16x8 grey = luma * WholeOf(w.luma);
    return {ToWords(r >> 16) + grey + c.cr * WholeOf(w.redFromCr),
            ToWords(g >> 16) + grey + c.cr * WholeOf(w.greenFromCr) + c.cb * WholeOf(w.greenFromCb),
            ToWords(b >> 16) + grey + c.cb * WholeOf(w.blueFromCb)};
  }
};

template <InverseWeights kWeights>
using RoundedQ16 = ExactQ16<kWeights, FoldedOffsets(kWeights, Q16(0.5))>;

template <InverseWeights kWeights>
using TruncatedQ16 = ExactQ16<kWeights, FoldedOffsets(kWeights, 0)>;

// BT.601 with the offsets of the decimal formula, which are not quite those of the weights: -(1.164 * 16 + 1.596 * 128)
// for red, and so on. The weights of blue are even, so making its offset even changes no result; WideSum::Of needs
// that.
inline constexpr RgbWeights kDecimalOffsets = {Q16(-222.912), Q16(135.616), Q16(-276.8) - 1};
static_assert(kDecimalOffsets == RgbWeights{-14608761, 8887730, -18140365 - 1});
using DecimalOffsetQ16 = ExactQ16<CoefficientSetBt601Studio.inverse, kDecimalOffsets>;

// Every product rounds down, so subtracting the products of the magnitudes gives a slightly higher green.
enum GreenForm { GreenByAddition, GreenBySubtraction };

// Weights with 13 fractional bits, each product cut to kFractionBits before the sum. kRounding is added to the sum.
template <InverseWeights kWeights, GreenForm kGreen, int16_t kRounding = 8, int kFractionBits = 4>
struct Q13 {
  template <class L>
  static Pixel<L> Terms(Chroma<L> c) {
    const L cb = Centred(c.cb, kChromaOffset), cr = Centred(c.cr, kChromaOffset);
    constexpr int16_t kBias = kWeighsLuma ? 0 : kRounding;
    const L green = kGreen == GreenByAddition
                        ? kBias + MulHigh(cr, kWeights.greenFromCr) + MulHigh(cb, kWeights.greenFromCb)
                        : kBias - MulHigh(cr, -kWeights.greenFromCr) - MulHigh(cb, -kWeights.greenFromCb);
    return {kBias + MulHigh(cr, kWeights.redFromCr), green, kBias + MulHigh(cb, kWeights.blueFromCb)};
  }

  template <class L>
  static Pixel<L> Apply(L luma, const Pixel<L>& terms) {
    static_assert(!kWeighsLuma || RaiseRounds());
    const L term = kWeighsLuma ? MulHigh((luma << kScale) + kLumaRaise, kWeights.luma) : luma << kFractionBits;
    return MakeArray<3>([&](int k) -> L { return (term + terms[k]) >> kFractionBits; });
  }

 private:
  static constexpr bool kWeighsLuma = kWeights.luma != 1 << 13;
  static constexpr int kScale = 3 + kFractionBits;  // leaves kFractionBits in the high half of a product

  template <class L>
  static constexpr L Centred(L sample, int16_t offset) {
    return (sample - offset) << kScale;
  }

  // Where luma has a product, the rounding comes free with its centring: it is raised by what adds just that much.
  static constexpr int16_t kLumaRaise =
      Centred(0, kWeights.lumaOffset) + ((kRounding << 16) + kWeights.luma - 1) / kWeights.luma;

  static constexpr bool RaiseRounds() {
    for (int32_t luma = 0; luma < 256; ++luma) {
      const int32_t rounded = MulHigh(Centred(luma, kWeights.lumaOffset), kWeights.luma) + kRounding;
      if (MulHigh((luma << kScale) + kLumaRaise, kWeights.luma) != rounded) return false;
    }
    return true;
  }
};

// The coarser forms of analog YUV, which truncate.
template <InverseWeights kWeights>
using HalfStep = Q13<kWeights, GreenByAddition, 0, 1>;

template <InverseWeights kWeights>
using WholeStep = Q13<kWeights, GreenByAddition, 0, 0>;

}  // namespace kroqw::decode
