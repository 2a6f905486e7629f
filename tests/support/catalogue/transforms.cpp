#include "kroqw/transforms.h"

#include "tests/support/call.h"

namespace kroqw::testing {
namespace {

float ValueMin(Call& call) { return call.ChooseFloat(0); }
float ValueMax(Call& call) { return call.ChooseFloat(1); }

// Makes the matrix of a twist, and holds it during the call. A 3 x 4 twist takes the first three rows.
struct Matrix {
  auto operator()(Call& call) const {
    constexpr float kTypical[4][4] = {
        {0.9f, 0.3f, -0.1f, 2.5f}, {-0.2f, 1.1f, 0.15f, -7}, {0.05f, -0.4f, 1.3f, 0.3f}, {0.1f, 0.2f, 0.3f, 0.4f}};
    for (int k = 0; k < 16; ++k) twist[k / 4][k % 4] = call.ChooseFloat(kTypical[k / 4][k % 4]);
    return call.Tested(twist);
  }

  mutable float twist[4][4];
};

const Format k12u = {"C1 12u", k8u, {{[](int64_t width) { return (3 * width + 1) / 2; }}}};

const Chapter kTransforms("transforms", []() -> std::vector<Export> {
  return {
      ROW(kroiGammaFwd_8u_C3R, C3(k8u), C3(k8u)).PositiveSteps(),
      ROW(kroiGammaFwd_8u_C3IR, kInPlace, C3(k8u)).PositiveSteps(),
      ROW(kroiGammaFwd_8u_AC4R, AC4(k8u), AC4(k8u)).PositiveSteps(),
      ROW(kroiGammaFwd_8u_AC4IR, kInPlace, AC4(k8u)).PositiveSteps(),
      ROW(kroiGammaFwd_8u_P3R, P3(k8u), P3(k8u)).PositiveSteps(),
      ROW(kroiGammaFwd_8u_IP3R, kInPlace, P3(k8u)).PositiveSteps(),

      ROW(kroiGammaFwd_16u_C3R, C3(k16u), C3(k16u)).PositiveSteps(),
      ROW(kroiGammaFwd_16u_C3IR, kInPlace, C3(k16u)).PositiveSteps(),
      ROW(kroiGammaFwd_16u_AC4R, AC4(k16u), AC4(k16u)).PositiveSteps(),
      ROW(kroiGammaFwd_16u_AC4IR, kInPlace, AC4(k16u)).PositiveSteps(),
      ROW(kroiGammaFwd_16u_P3R, P3(k16u), P3(k16u)).PositiveSteps(),
      ROW(kroiGammaFwd_16u_IP3R, kInPlace, P3(k16u)).PositiveSteps(),

      ROW(kroiGammaInv_8u_C3R, C3(k8u), C3(k8u)).PositiveSteps(),
      ROW(kroiGammaInv_8u_C3IR, kInPlace, C3(k8u)).PositiveSteps(),
      ROW(kroiGammaInv_8u_AC4R, AC4(k8u), AC4(k8u)).PositiveSteps(),
      ROW(kroiGammaInv_8u_AC4IR, kInPlace, AC4(k8u)).PositiveSteps(),
      ROW(kroiGammaInv_8u_P3R, P3(k8u), P3(k8u)).PositiveSteps(),
      ROW(kroiGammaInv_8u_IP3R, kInPlace, P3(k8u)).PositiveSteps(),

      ROW(kroiGammaInv_16u_C3R, C3(k16u), C3(k16u)).PositiveSteps(),
      ROW(kroiGammaInv_16u_C3IR, kInPlace, C3(k16u)).PositiveSteps(),
      ROW(kroiGammaInv_16u_AC4R, AC4(k16u), AC4(k16u)).PositiveSteps(),
      ROW(kroiGammaInv_16u_AC4IR, kInPlace, AC4(k16u)).PositiveSteps(),
      ROW(kroiGammaInv_16u_P3R, P3(k16u), P3(k16u)).PositiveSteps(),
      ROW(kroiGammaInv_16u_IP3R, kInPlace, P3(k16u)).PositiveSteps(),

      ROW(kroiGammaFwd_32f_C3R, C3(k32f), C3(k32f), ValueMin, ValueMax).PositiveSteps().UsesEstimate(),
      ROW(kroiGammaFwd_32f_C3IR, kInPlace, C3(k32f), ValueMin, ValueMax).PositiveSteps().UsesEstimate(),
      ROW(kroiGammaFwd_32f_AC4R, AC4(k32f), AC4(k32f), ValueMin, ValueMax).PositiveSteps(),
      ROW(kroiGammaFwd_32f_AC4IR, kInPlace, AC4(k32f), ValueMin, ValueMax).PositiveSteps(),
      ROW(kroiGammaFwd_32f_P3R, P3(k32f), P3(k32f), ValueMin, ValueMax).PositiveSteps().UsesEstimate(),
      ROW(kroiGammaFwd_32f_IP3R, kInPlace, P3(k32f), ValueMin, ValueMax).PositiveSteps().UsesEstimate(),

      ROW(kroiGammaInv_32f_C3R, C3(k32f), C3(k32f), ValueMin, ValueMax).PositiveSteps(),
      ROW(kroiGammaInv_32f_C3IR, kInPlace, C3(k32f), ValueMin, ValueMax).PositiveSteps(),
      ROW(kroiGammaInv_32f_AC4R, AC4(k32f), AC4(k32f), ValueMin, ValueMax).PositiveSteps(),
      ROW(kroiGammaInv_32f_AC4IR, kInPlace, AC4(k32f), ValueMin, ValueMax).PositiveSteps(),
      ROW(kroiGammaInv_32f_P3R, P3(k32f), P3(k32f), ValueMin, ValueMax).PositiveSteps(),
      ROW(kroiGammaInv_32f_IP3R, kInPlace, P3(k32f), ValueMin, ValueMax).PositiveSteps(),

      ROW(kroiColorTwist_32f_C3R, C3(k32f), C3(k32f), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist_32f_C3IR, kInPlace, C3(k32f), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist_32f_AC4R, AC4(k32f), AC4(k32f), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist_32f_AC4IR, kInPlace, AC4(k32f), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist_32f_P3R, P3(k32f), P3(k32f), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist_32f_IP3R, kInPlace, P3(k32f), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist_32f_C4R, C4(k32f), C4(k32f), Matrix()).PositiveSteps(),

      ROW(kroiColorTwist32f_8u_C3R, C3(k8u), C3(k8u), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_8u_C3IR, kInPlace, C3(k8u), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_8u_AC4R, AC4(k8u), AC4(k8u), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_8u_AC4IR, kInPlace, AC4(k8u), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_8u_P3R, P3(k8u), P3(k8u), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_8u_IP3R, kInPlace, P3(k8u), Matrix()).PositiveSteps(),

      ROW(kroiColorTwist32f_16u_C3R, C3(k16u), C3(k16u), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_16u_C3IR, kInPlace, C3(k16u), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_16u_AC4R, AC4(k16u), AC4(k16u), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_16u_AC4IR, kInPlace, AC4(k16u), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_16u_P3R, P3(k16u), P3(k16u), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_16u_IP3R, kInPlace, P3(k16u), Matrix()).PositiveSteps(),

      ROW(kroiColorTwist32f_16s_C3R, C3(k16s), C3(k16s), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_16s_C3IR, kInPlace, C3(k16s), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_16s_AC4R, AC4(k16s), AC4(k16s), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_16s_AC4IR, kInPlace, AC4(k16s), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_16s_P3R, P3(k16s), P3(k16s), Matrix()).PositiveSteps(),
      ROW(kroiColorTwist32f_16s_IP3R, kInPlace, P3(k16s), Matrix()).PositiveSteps(),

      ROW(kroiToneMapLinear_32f8u_C1R, C1(k32f), C1(k8u)),
      ROW(kroiToneMapMean_32f8u_C1R, C1(k32f), C1(k8u)).DependsOnAlignment(),

      ROW(kroiPack_16u12u_C1R, C1(k16u), k12u).PositiveSteps(),
      ROW(kroiUnpack_12u16u_C1R, k12u, C1(k16u)).PositiveSteps(),
  };
});

}  // namespace
}  // namespace kroqw::testing
