// The decoders' weights, in the order luma, Cr to R, Cr to G, Cb to G, Cb to B, black.
// Rows that differ by a unit or two do so on purpose: the difference shows in the results of their exports.
#pragma once

#include "frame/coefficients.h"

namespace kroqw::decode {

// 16 fractional bits. Variant B is the set's row with each weight 2 nearer zero (Cb to G only 1), and the truncating
// one the analog set's with each chroma weight 1 nearer zero. No rounding of the decimals gives 411 and Filter.
inline constexpr InverseWeights Bt601Inverse = CoefficientSetBt601Studio.inverse;
inline constexpr InverseWeights Bt601InverseVariantB = {76282, 104593, -53279, -25689, 132184, 16};
inline constexpr InverseWeights Bt601InverseVariant411 = {76294, 104595, -53281, -25625, 132186, 16};
inline constexpr InverseWeights Bt601InverseVariantFilter = {76309, 104597, -53279, -25675, 132201, 16};
inline constexpr InverseWeights Bt709CscInverse = CoefficientSetBt709Csc.inverse;
inline constexpr InverseWeights Bt709HdtvInverse = CoefficientSetBt709Hdtv.inverse;
inline constexpr InverseWeights YuvInverse = CoefficientSetYuvAnalog.inverse;
inline constexpr InverseWeights YuvInverseVariantTruncating = {65536, 74710, -38075, -25820, 133168, 0};

// YuvVectorWeightsB, below, with three more bits of zeros.
inline constexpr InverseWeights YuvInverseVariantQ13 = {65536, 8 * 9338, 8 * -4759, 8 * -3227, 8 * 16645, 0};

// 13 fractional bits: the decimals of each set's inverse, rounded. The variants B differ on purpose: BT.601's has a
// luma weight 1 higher and Cb to G 8 nearer zero, and analog YUV's each chroma weight 1 nearer zero.
consteval InverseWeights InQ13(double luma, double redFromCr, double greenFromCr, double greenFromCb, double blueFromCb,
                               int32_t lumaOffset) {
  const auto q13 = WithFractionBits<13>;
  return {q13(luma), q13(redFromCr), q13(greenFromCr), q13(greenFromCb), q13(blueFromCb), lumaOffset};
}

inline constexpr InverseWeights Bt601VectorWeightsA = InQ13(1.164, 1.596, -0.813, -0.392, 2.017, 16);
inline constexpr InverseWeights Bt601VectorWeightsB = {9536, 13074, -6660, -3203, 16523, 16};
inline constexpr InverseWeights Bt709CscVectorWeights = InQ13(1.164, 1.793, -0.534, -0.213, 2.115, 16);
inline constexpr InverseWeights Bt709HdtvVectorWeights = InQ13(1, 1.540, -0.459, -0.183, 1.816, 0);
inline constexpr InverseWeights YuvVectorWeightsA = InQ13(1, 1.140, -0.581, -0.394, 2.032, 0);
inline constexpr InverseWeights YuvVectorWeightsB = {8192, 9338, -4759, -3227, 16645, 0};

static_assert(Bt601VectorWeightsA == InverseWeights{9535, 13074, -6660, -3211, 16523, 16});
static_assert(Bt709CscVectorWeights == InverseWeights{9535, 14688, -4375, -1745, 17326, 16});
static_assert(Bt709HdtvVectorWeights == InverseWeights{8192, 12616, -3760, -1499, 14877, 0});
static_assert(YuvVectorWeightsA == InverseWeights{8192, 9339, -4760, -3228, 16646, 0});

}  // namespace kroqw::decode
