#include "kroqw/models.h"
#include "tests/support/call.h"

namespace kroqw::testing {
namespace {

const Format kSignedBgr = C3(k16s).Reversed(), kSignedBgra = C4(k16s).Reversed();
const Format kYCoCgOfBytes = P3(k16s).InRange({{0, 255}, {-255, 255}});

// Valid until the next call.
template <class Weight>
const Weight* ChooseWeights(Call& call, const std::array<float, 3>& typical) {
  static std::array<Weight, 3> weights;
  for (int k = 0; k < 3; ++k) weights[k] = call.ChooseFloat(typical[k]);
  return weights.data();
}

template <class Weight>
const Weight* Weights(Call& call) {
  return ChooseWeights<Weight>(call, {0.2126f, 0.7152f, 0.0722f});
}

// These take bytes through floating point.
const float* SignedWeights(Call& call) { return ChooseWeights<float>(call, {-0.25f, 1.5f, -0.125f}); }

const Chapter kLinearModels("models", []() -> std::vector<Export> {
  return {
      ROW(kroiRGBToGray_8u_C3C1R, C3(k8u), C1(k8u)),
      ROW(kroiRGBToGray_8u_AC4C1R, AC4(k8u), C1(k8u)),
      ROW(kroiRGBToGray_16u_C3C1R, C3(k16u), C1(k16u)),
      ROW(kroiRGBToGray_16u_AC4C1R, AC4(k16u), C1(k16u)),
      ROW(kroiRGBToGray_16s_C3C1R, C3(k16s), C1(k16s)),
      ROW(kroiRGBToGray_16s_AC4C1R, AC4(k16s), C1(k16s)),
      ROW(kroiRGBToGray_32f_C3C1R, C3(k32f), C1(k32f)),
      ROW(kroiRGBToGray_32f_AC4C1R, AC4(k32f), C1(k32f)),
      ROW(kroiColorToGray_8u_C3C1R, C3(k8u), C1(k8u), Weights<float>),
      ROW(kroiColorToGray_8u_C3C1R, C3(k8u), C1(k8u), SignedWeights).Variant("negative"),
      ROW(kroiColorToGray_8u_AC4C1R, AC4(k8u), C1(k8u), Weights<float>),
      ROW(kroiColorToGray_8u_AC4C1R, AC4(k8u), C1(k8u), SignedWeights).Variant("negative"),
      ROW(kroiColorToGray_16u_C3C1R, C3(k16u), C1(k16u), Weights<float>),
      ROW(kroiColorToGray_16u_AC4C1R, AC4(k16u), C1(k16u), Weights<float>),
      ROW(kroiColorToGray_16s_C3C1R, C3(k16s), C1(k16s), Weights<float>),
      ROW(kroiColorToGray_16s_AC4C1R, AC4(k16s), C1(k16s), Weights<float>),
      ROW(kroiColorToGray_32f_C3C1R, C3(k32f), C1(k32f), Weights<float>),
      ROW(kroiColorToGray_32f_AC4C1R, AC4(k32f), C1(k32f), Weights<float>),
      ROW(kroiColorToGray_64f_C3C1R, C3(k64f), C1(k64f), Weights<double>),
      ROW(kroiColorToGray_64f_AC4C1R, AC4(k64f), C1(k64f), Weights<double>),

      ROW(kroiGrayToRGB_8u_C1C3R, C1(k8u), C3(k8u)),
      ROW(kroiGrayToRGB_8u_C1C4R, C1(k8u), C4(k8u)),
      ROW(kroiGrayToRGB_16u_C1C3R, C1(k16u), C3(k16u)),
      ROW(kroiGrayToRGB_16u_C1C4R, C1(k16u), C4(k16u)),
      ROW(kroiGrayToRGB_32f_C1C3R, C1(k32f), C3(k32f)),
      ROW(kroiGrayToRGB_32f_C1C4R, C1(k32f), C4(k32f)),

      ROW(kroiRGBToXYZ_8u_C3R, C3(k8u), C3(k8u)),
      ROW(kroiRGBToXYZ_8u_AC4R, AC4(k8u), AC4(k8u)),
      ROW(kroiRGBToXYZ_16u_C3R, C3(k16u), C3(k16u)),
      ROW(kroiRGBToXYZ_16u_AC4R, AC4(k16u), AC4(k16u)),
      ROW(kroiRGBToXYZ_16s_C3R, C3(k16s), C3(k16s)),
      ROW(kroiRGBToXYZ_16s_AC4R, AC4(k16s), AC4(k16s)),
      ROW(kroiRGBToXYZ_32f_C3R, C3(k32f), C3(k32f)),
      ROW(kroiRGBToXYZ_32f_AC4R, AC4(k32f), AC4(k32f)),
      ROW(kroiXYZToRGB_8u_C3R, C3(k8u), C3(k8u)),
      ROW(kroiXYZToRGB_8u_AC4R, AC4(k8u), AC4(k8u)),
      ROW(kroiXYZToRGB_16u_C3R, C3(k16u), C3(k16u)),
      ROW(kroiXYZToRGB_16u_AC4R, AC4(k16u), AC4(k16u)),
      ROW(kroiXYZToRGB_16s_C3R, C3(k16s), C3(k16s)),
      ROW(kroiXYZToRGB_16s_AC4R, AC4(k16s), AC4(k16s)),
      ROW(kroiXYZToRGB_32f_C3R, C3(k32f), C3(k32f)),
      ROW(kroiXYZToRGB_32f_AC4R, AC4(k32f), AC4(k32f)),

      ROW(kroiRGBToYCC_8u_C3R, C3(k8u), C3(k8u)),
      ROW(kroiRGBToYCC_8u_AC4R, AC4(k8u), AC4(k8u)),
      ROW(kroiRGBToYCC_16u_C3R, C3(k16u), C3(k16u)),
      ROW(kroiRGBToYCC_16u_AC4R, AC4(k16u), AC4(k16u)),
      ROW(kroiRGBToYCC_16s_C3R, C3(k16s), C3(k16s)),
      ROW(kroiRGBToYCC_16s_AC4R, AC4(k16s), AC4(k16s)),
      ROW(kroiRGBToYCC_32f_C3R, C3(k32f), C3(k32f)),
      ROW(kroiRGBToYCC_32f_AC4R, AC4(k32f), AC4(k32f)),
      ROW(kroiYCCToRGB_8u_C3R, C3(k8u), C3(k8u)),
      ROW(kroiYCCToRGB_8u_AC4R, AC4(k8u), AC4(k8u)),
      ROW(kroiYCCToRGB_16u_C3R, C3(k16u), C3(k16u)),
      ROW(kroiYCCToRGB_16u_AC4R, AC4(k16u), AC4(k16u)),
      ROW(kroiYCCToRGB_16s_C3R, C3(k16s), C3(k16s)),
      ROW(kroiYCCToRGB_16s_AC4R, AC4(k16s), AC4(k16s)),
      ROW(kroiYCCToRGB_32f_C3R, C3(k32f), C3(k32f)),
      ROW(kroiYCCToRGB_32f_AC4R, AC4(k32f), AC4(k32f)),

      ROW(kroiRGBToYCoCg_8u_C3P3R, kRgb, P3(k8u)).Tolerance(0.5),
      ROW(kroiYCoCgToRGB_8u_P3C3R, P3(k8u), kRgb).From(kAnySize, kAnySize),
      ROW(kroiBGRToYCoCg_8u16s_C3P3R, kBgr, P3(k16s)).Tolerance(0.5),
      ROW(kroiBGRToYCoCg_8u16s_C4P3R, kBgra, P3(k16s)).Tolerance(0.5),
      ROW(kroiYCoCgToBGR_16s8u_P3C3R, kYCoCgOfBytes, kBgr).From(kAnySize, kAnySize),
      ROW(kroiYCoCgToBGR_16s8u_P3C4R, kYCoCgOfBytes, kBgra).From(kAnySize, kAnySize),
      ROW(kroiBGRToYCoCg_Rev_8u16s_C3P3R, kBgr, P3(k16s)).Tolerance(0.75),
      ROW(kroiBGRToYCoCg_Rev_8u16s_C4P3R, kBgra, P3(k16s)).Tolerance(0.75),
      ROW(kroiYCoCgToBGR_Rev_16s8u_P3C3R, kYCoCgOfBytes, kBgr).From(kAnySize, kAnySize),
      ROW(kroiYCoCgToBGR_Rev_16s8u_P3C4R, kYCoCgOfBytes, kBgra).From(kAnySize, kAnySize),

      ROW(kroiSBGRToYCoCg_16s_C3P3R, kSignedBgr, P3(k16s)).Tolerance(0.5),
      ROW(kroiSBGRToYCoCg_16s_C4P3R, kSignedBgra, P3(k16s)).Tolerance(0.5),
      ROW(kroiYCoCgToSBGR_16s_P3C3R, P3(k16s), kSignedBgr).From(kAnySize, kAnySize),
      ROW(kroiYCoCgToSBGR_16s_P3C4R, P3(k16s), kSignedBgra),
      ROW(kroiSBGRToYCoCg_Rev_16s_C3P3R, kSignedBgr, P3(k16s)).From(kAnySize, kAnySize).Tolerance(0.75),
      ROW(kroiSBGRToYCoCg_Rev_16s_C4P3R, kSignedBgra, P3(k16s)).From(kAnySize, kAnySize).Tolerance(0.75),
      ROW(kroiYCoCgToSBGR_Rev_16s_P3C3R, P3(k16s), kSignedBgr).From(kAnySize, kAnySize),
      ROW(kroiYCoCgToSBGR_Rev_16s_P3C4R, P3(k16s), kSignedBgra).From(kAnySize, kAnySize),
      ROW(kroiSBGRToYCoCg_16s32s_C3P3R, kSignedBgr, P3(k32s)).Tolerance(0.5),
      ROW(kroiSBGRToYCoCg_16s32s_C4P3R, kSignedBgra, P3(k32s)).From(kAnySize, kAnySize).Tolerance(0.5),
      ROW(kroiYCoCgToSBGR_32s16s_P3C3R, P3(k32s), kSignedBgr),
      ROW(kroiYCoCgToSBGR_32s16s_P3C4R, P3(k32s), kSignedBgra),
      ROW(kroiSBGRToYCoCg_Rev_16s32s_C3P3R, kSignedBgr, P3(k32s)).Tolerance(0.75),
      ROW(kroiSBGRToYCoCg_Rev_16s32s_C4P3R, kSignedBgra, P3(k32s)).From(kAnySize, kAnySize).Tolerance(0.75),
      ROW(kroiYCoCgToSBGR_Rev_32s16s_P3C3R, P3(k32s), kSignedBgr).From(kAnySize, kAnySize),
      ROW(kroiYCoCgToSBGR_Rev_32s16s_P3C4R, P3(k32s), kSignedBgra).From(kAnySize, kAnySize),
  };
});

}  // namespace
}  // namespace kroqw::testing
