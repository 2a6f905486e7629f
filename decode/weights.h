// The decoders' weights, in the order luma, Cr to R, Cr to G, Cb to G, Cb to B, black.
// Rows that differ by a unit or two do so on purpose: the difference shows in the results of their exports.
#pragma once

#include "frame/coefficients.h"

namespace kroqw::decode {

// 16 fractional bits.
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

// 13 fractional bits.
inline constexpr InverseWeights Bt601VectorWeightsA = {9535, 13074, -6660, -3211, 16523, 16};
inline constexpr InverseWeights Bt601VectorWeightsB = {9536, 13074, -6660, -3203, 16523, 16};
inline constexpr InverseWeights Bt709CscVectorWeights = {9535, 14688, -4375, -1745, 17326, 16};
inline constexpr InverseWeights Bt709HdtvVectorWeights = {8192, 12616, -3760, -1499, 14877, 0};
inline constexpr InverseWeights YuvVectorWeightsA = {8192, 9339, -4760, -3228, 16646, 0};
inline constexpr InverseWeights YuvVectorWeightsB = {8192, 9338, -4759, -3227, 16645, 0};

}  // namespace kroqw::decode
