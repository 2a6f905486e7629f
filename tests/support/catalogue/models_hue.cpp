#include "kroqw/models.h"
#include "tests/support/call.h"

namespace kroqw::testing {
namespace {

// Tolerances are in samples of the destination.
const Chapter kHue("models", []() -> std::vector<Export> {
  return {
      ROW(kroiRGBToHLS_8u_C3R, C3(k8u), C3(k8u)).UsesEstimate().Tolerance(1.1),
      ROW(kroiRGBToHLS_8u_AC4R, AC4(k8u), AC4(k8u)).UsesEstimate().Tolerance(1.1),
      ROW(kroiRGBToHLS_16u_C3R, C3(k16u), C3(k16u)).UsesEstimate().Tolerance(1.1),
      ROW(kroiRGBToHLS_16u_AC4R, AC4(k16u), AC4(k16u)).UsesEstimate().Tolerance(1.1),
      ROW(kroiRGBToHLS_16s_C3R, C3(k16s), C3(k16s)).UsesEstimate().Tolerance(1.1),
      ROW(kroiRGBToHLS_16s_AC4R, AC4(k16s), AC4(k16s)).UsesEstimate().Tolerance(1.1),
      ROW(kroiRGBToHLS_32f_C3R, C3(k32f), C3(k32f)).Tolerance(2e-5),
      ROW(kroiRGBToHLS_32f_AC4R, AC4(k32f), AC4(k32f)).Tolerance(2e-5),

      ROW(kroiHLSToRGB_8u_C3R, C3(k8u), C3(k8u)).Tolerance(1.1),
      ROW(kroiHLSToRGB_8u_AC4R, AC4(k8u), AC4(k8u)).Tolerance(1.1),
      ROW(kroiHLSToRGB_16u_C3R, C3(k16u), C3(k16u)).Tolerance(2.04),
      ROW(kroiHLSToRGB_16u_AC4R, AC4(k16u), AC4(k16u)).Tolerance(2.04),
      ROW(kroiHLSToRGB_16s_C3R, C3(k16s), C3(k16s)).Tolerance(0.54),
      ROW(kroiHLSToRGB_16s_AC4R, AC4(k16s), AC4(k16s)).Tolerance(0.54),
      ROW(kroiHLSToRGB_32f_C3R, C3(k32f), C3(k32f)).Tolerance(1e-6),
      ROW(kroiHLSToRGB_32f_AC4R, AC4(k32f), AC4(k32f)).Tolerance(1e-6),

      ROW(kroiRGBToHSV_8u_C3R, C3(k8u), C3(k8u)).UsesEstimate().Tolerance(0.6),
      ROW(kroiRGBToHSV_8u_AC4R, AC4(k8u), AC4(k8u)).UsesEstimate().Tolerance(0.6),
      ROW(kroiRGBToHSV_16u_C3R, C3(k16u), C3(k16u)).Tolerance(0.54),
      ROW(kroiRGBToHSV_16u_AC4R, AC4(k16u), AC4(k16u)).Tolerance(0.54),

      ROW(kroiHSVToRGB_8u_C3R, C3(k8u), C3(k8u)).Tolerance(0.54),
      ROW(kroiHSVToRGB_8u_AC4R, AC4(k8u), AC4(k8u)).Tolerance(0.54),
      ROW(kroiHSVToRGB_16u_C3R, C3(k16u), C3(k16u)).Tolerance(0.54),
      ROW(kroiHSVToRGB_16u_AC4R, AC4(k16u), AC4(k16u)).Tolerance(0.54),

      ROW(kroiBGRToHLS_8u_AC4R, kBgrx, AC4(k8u)).PositiveSteps().UsesEstimate().Tolerance(1.1),
      ROW(kroiBGRToHLS_8u_C3P3R, kBgr, P3(k8u)).PositiveSteps().UsesEstimate().Tolerance(1.1),
      ROW(kroiBGRToHLS_8u_P3C3R, P3(k8u).Reversed(), C3(k8u)).PositiveSteps().UsesEstimate().Tolerance(1.1),
      ROW(kroiBGRToHLS_8u_P3R, P3(k8u).Reversed(), P3(k8u)).PositiveSteps().UsesEstimate().Tolerance(1.1),
      ROW(kroiBGRToHLS_8u_AC4P4R, kBgra, P4(k8u)).PositiveSteps().UsesEstimate().Tolerance(1.1),
      ROW(kroiBGRToHLS_8u_AP4C4R, P4(k8u).Reversed(), C4(k8u)).PositiveSteps().UsesEstimate().Tolerance(1.1),
      ROW(kroiBGRToHLS_8u_AP4R, P4(k8u).Reversed(), P4(k8u)).PositiveSteps().UsesEstimate().Tolerance(1.1),

      ROW(kroiHLSToBGR_8u_C3P3R, C3(k8u), P3(k8u).Reversed()).PositiveSteps().Tolerance(1.1),
      ROW(kroiHLSToBGR_8u_P3C3R, P3(k8u), kBgr).PositiveSteps().Tolerance(1.1),
      ROW(kroiHLSToBGR_8u_P3R, P3(k8u), P3(k8u).Reversed()).PositiveSteps().Tolerance(1.1),
      ROW(kroiHLSToBGR_8u_AC4P4R, C4(k8u), P4(k8u).Reversed()).PositiveSteps().Tolerance(1.1),
      ROW(kroiHLSToBGR_8u_AP4C4R, P4(k8u), kBgra).PositiveSteps().Tolerance(1.1),
      ROW(kroiHLSToBGR_8u_AP4R, P4(k8u), P4(k8u).Reversed()).PositiveSteps().Tolerance(1.1),
  };
});

}  // namespace
}  // namespace kroqw::testing
