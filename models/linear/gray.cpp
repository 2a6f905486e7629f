// Colour to grey by a weighted sum, and grey to colour.
#include "kroqw/models.h"
#include "models/linear/floats.h"
#include "models/linear/levels.h"

using namespace kroqw;
using namespace kroqw::models;
using namespace kroqw::models::linear;

namespace {

// A copy of the caller's weights, or the default ones.
template <class Weight>
std::array<Weight, 3> WeightsOf(const Weight* colorWeights) {
  // Null selects the defaults. They are floats, so the double forms get 0.299f widened, not 0.299
  // to double precision.
  return MakeArray<3>([&](int k) { return colorWeights ? Load<Weight>(colorWeights + k) : DefaultGrayWeights[k]; });
}

// Nothing is limited here, so weights that add up to more than 1 can give a grey above the range
// of the input, and negative ones a grey below zero.
template <class Weight>
struct ColorToGrayRow {
  std::array<Weight, 3> weights;

  template <class F>
  Pixel<F, 1> operator()(const Pixel<F>& pixel) const {
    return {Weigh(pixel, weights)};
  }
};

// Limited before it is rounded, so that even a sum beyond 32 bits saturates. NaN gives 0.
struct ColorToGrayRow_16 {
  std::array<float, 3> weights;

  // InLevels joins two results without a clamp of its own, so a value outside 0..65535 would spill
  // into the neighbouring sample.
  auto operator()(const auto& levels) const { return std::array{Round(Clamp(Weigh(levels, weights), 0, kTopLevel))}; }
};

// The same for bytes. The store saturates, so only a sum that Round would turn negative needs a limit.
struct RoundedByteSum {
  std::array<float, 3> weights;

  auto operator()(const auto& pixel) const {
    const auto sum = Weigh(MakeArray<3>([&](int k) { return ToFloat(pixel[k]); }), weights);
    // Three weights of 4 turn white into 3060, which the limit cuts to 255. A negative sum stays
    // negative when rounded, and the store makes it 0. The sum is the second operand of Min, as in
    // ClampKeepingNan, so a NaN is not replaced by 255.
    return std::array{Round(Min(Splat<decltype(+sum)>(255), sum))};
  }
};

using GrayWeightsQ15 = std::array<uint16_t, 3>;

// Each product is cut to 7 fractional bits before the sum.
struct BlockSumQ15 {
  // 32768 stands for a weight of 1, and the largest value, 65535, for just under 2.
  GrayWeightsQ15 weights;

  Pixel<int32_t, 1> operator()(const Pixel<int32_t>& pixel) const {
    // A byte times a weight has 15 fractional bits, so the shift by 8 leaves 7, and the 64 added
    // below is one half. With the default weights 9798, 19235 and 3736 white gives 9759 + 19159 +
    // 3721 + 64 = 32703, and 32703 >> 7 is 255.
    const auto product = [&](int k) { return pixel[k] * weights[k] >> 8; };
    return {(product(0) + product(1) + product(2) + 64) >> 7};
  }

  Pixel<I16x8, 1> operator()(const Pixel<I16x8>& pixel) const {
    // MulHigh drops 16 bits, and the shift by 8 beforehand makes that the same as >> 8 in the
    // scalar form. The lanes have to be unsigned, because 255 << 8 is 65280.
    const auto product = [&](int k) { return MulHigh(As<U16x8>(pixel[k]) << 8, weights[k]); };
    // Large weights can carry the sum past 16 bits, as one product alone reaches 65279. Saturated
    // at 65535 it shifts down to 511, still above 255 and positive in signed lanes, whereas a
    // wrapped sum would come out dark.
    const U16x8 sum = AddSaturated(AddSaturated(product(0), product(1)), AddSaturated(product(2), Splat<U16x8>(64)));
    return {As<I16x8>(sum >> 7)};
  }
};

struct ExactSumQ15 : ScalarOnly {
  GrayWeightsQ15 weights;

  // The whole products are added and rounded once, so a result can differ by one from BlockSumQ15.
  // A pixel of 1, 1, 1 with three weights of 5631 gives 1 here, but 0 there, where each product is
  // cut to 21. Even three products of 255 * 65535 fit 32 bits easily.
  Pixel<int32_t, 1> operator()(const Pixel<int32_t>& pixel) const { return {(Weigh(pixel, weights) + 16384) >> 15}; }
};

template <Boundary kBoundary>
using ColorToGrayRow_8u = Split<kBoundary, BlockSumQ15, ExactSumQ15>;

// Weights that fit 16 unsigned bits with 15 fractional ones take the fixed-point form, and all others floating point.
template <Boundary kBoundary>
Status BytesToGray(const auto& src, const auto& dst, ImageSize size, const std::array<float, 3>& weights) {
  // The 0.5 makes the cast below round to nearest: 0.299 becomes 9798.1 and then 9798.
  const auto scaled = MakeArray<3>([&](int k) { return weights[k] * 32768.0 + 0.5; });
  // The cast cuts toward zero, so a value between -1 and 0 still becomes 0, while 65536 would not
  // fit. A weight of 2 gives 65536.5 and goes to floating point. The test asks what is in range,
  // so that NaN fails it too.
  if (!std::ranges::all_of(scaled, [](double weight) { return weight > -1 && weight < 65536; })) {
    return Walk<InWideLanes>(src, dst, size, RoundedByteSum{weights});
  }
  const GrayWeightsQ15 q = MakeArray<3>([&](int k) { return static_cast<uint16_t>(scaled[k]); });
  // The empty braces initialise the ScalarOnly base of ExactSumQ15, ahead of its weights.
  return Walk<BytesInWords>(src, dst, size, ColorToGrayRow_8u<kBoundary>{{q}, {{}, q}});
}

struct Replicate {
  template <class L>
  Pixel<L> operator()(const Pixel<L, 1>& gray) const {
    return {gray[0], gray[0], gray[0]};
  }
};

}  // namespace

// Whole blocks are 4 pixels here and 8 with a fourth channel, so the two forms can round the same
// pixel differently near the end of a row.
Status kroiRGBToGray_8u_C3C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return BytesToGray<WholeBlocks<4>>(C3(src, srcStep), C1(dst, dstStep), roiSize, DefaultGrayWeights);
}

Status kroiRGBToGray_8u_AC4C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return BytesToGray<WholeBlocks<8>>(AC4(src, srcStep), C1(dst, dstStep), roiSize, DefaultGrayWeights);
}

Status kroiRGBToGray_16u_C3C1R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(C3(src, srcStep), C1(dst, dstStep), roiSize, ColorToGrayRow_16{DefaultGrayWeights});
}

Status kroiRGBToGray_16u_AC4C1R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(AC4(src, srcStep), C1(dst, dstStep), roiSize, ColorToGrayRow_16{DefaultGrayWeights});
}

// InLevels adds 32768 before weighing and takes it off afterwards, so -32768 is black. Weighing
// the signed samples themselves would differ whenever the weights do not add up to 1.
Status kroiRGBToGray_16s_C3C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(C3(src, srcStep), C1(dst, dstStep), roiSize, ColorToGrayRow_16{DefaultGrayWeights});
}

Status kroiRGBToGray_16s_AC4C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(AC4(src, srcStep), C1(dst, dstStep), roiSize, ColorToGrayRow_16{DefaultGrayWeights});
}

Status kroiRGBToGray_32f_C3C1R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<AsStored>(C3(src, srcStep), C1(dst, dstStep), roiSize, ColorToGrayRow<float>{DefaultGrayWeights});
}

Status kroiRGBToGray_32f_AC4C1R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<AsStored>(AC4(src, srcStep), C1(dst, dstStep), roiSize, ColorToGrayRow<float>{DefaultGrayWeights});
}

// Null colorWeights mean the default ones. A single weight outside the fixed-point range moves the
// whole image to RoundedByteSum.
Status kroiColorToGray_8u_C3C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                const float colorWeights[3]) {
  return BytesToGray<WholeBlocks<4>>(C3(src, srcStep), C1(dst, dstStep), roiSize, WeightsOf(colorWeights));
}

Status kroiColorToGray_8u_AC4C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                 const float colorWeights[3]) {
  return BytesToGray<WholeBlocks<8>>(AC4(src, srcStep), C1(dst, dstStep), roiSize, WeightsOf(colorWeights));
}

Status kroiColorToGray_16u_C3C1R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                 const float colorWeights[3]) {
  return Convert<InLevels>(C3(src, srcStep), C1(dst, dstStep), roiSize, ColorToGrayRow_16{WeightsOf(colorWeights)});
}

Status kroiColorToGray_16u_AC4C1R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                  const float colorWeights[3]) {
  return Convert<InLevels>(AC4(src, srcStep), C1(dst, dstStep), roiSize, ColorToGrayRow_16{WeightsOf(colorWeights)});
}

Status kroiColorToGray_16s_C3C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                 const float colorWeights[3]) {
  return Convert<InLevels>(C3(src, srcStep), C1(dst, dstStep), roiSize, ColorToGrayRow_16{WeightsOf(colorWeights)});
}

Status kroiColorToGray_16s_AC4C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                  const float colorWeights[3]) {
  return Convert<InLevels>(AC4(src, srcStep), C1(dst, dstStep), roiSize, ColorToGrayRow_16{WeightsOf(colorWeights)});
}

Status kroiColorToGray_32f_C3C1R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                                 const float colorWeights[3]) {
  return Convert<AsStored>(C3(src, srcStep), C1(dst, dstStep), roiSize, ColorToGrayRow<float>{WeightsOf(colorWeights)});
}

Status kroiColorToGray_32f_AC4C1R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                                  const float colorWeights[3]) {
  return Convert<AsStored>(AC4(src, srcStep), C1(dst, dstStep), roiSize,
                           ColorToGrayRow<float>{WeightsOf(colorWeights)});
}

Status kroiColorToGray_64f_C3C1R(const double* src, int srcStep, double* dst, int dstStep, ImageSize roiSize,
                                 const double colorWeights[3]) {
  return Walk<AsStored>(C3(src, srcStep), C1(dst, dstStep), roiSize, ColorToGrayRow<double>{WeightsOf(colorWeights)});
}

Status kroiColorToGray_64f_AC4C1R(const double* src, int srcStep, double* dst, int dstStep, ImageSize roiSize,
                                  const double colorWeights[3]) {
  return Walk<AsStored>(AC4(src, srcStep), C1(dst, dstStep), roiSize, ColorToGrayRow<double>{WeightsOf(colorWeights)});
}

Status kroiGrayToRGB_8u_C1C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<AsStored>(C1(src, srcStep), C3(dst, dstStep), roiSize, Replicate{});
}

// Replicate returns three channels, so the fourth has to come from the destination, which is given
// alphaValue.
Status kroiGrayToRGB_8u_C1C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                              uint8_t alphaValue) {
  return Walk<AsStored>(C1(src, srcStep), C4(dst, dstStep, alphaValue), roiSize, Replicate{});
}

Status kroiGrayToRGB_16u_C1C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<AsStored>(C1(src, srcStep), C3(dst, dstStep), roiSize, Replicate{});
}

Status kroiGrayToRGB_16u_C1C4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                               uint16_t alphaValue) {
  return Walk<AsStored>(C1(src, srcStep), C4(dst, dstStep, alphaValue), roiSize, Replicate{});
}

Status kroiGrayToRGB_32f_C1C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Walk<AsStored>(C1(src, srcStep), C3(dst, dstStep), roiSize, Replicate{});
}

Status kroiGrayToRGB_32f_C1C4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                               float alphaValue) {
  return Walk<AsStored>(C1(src, srcStep), C4(dst, dstStep, alphaValue), roiSize, Replicate{});
}
