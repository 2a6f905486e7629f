#include "kroqw/models.h"
#include "tests/support/call.h"

namespace kroqw::testing {
namespace {

const Chapter kHue("models", []() -> std::vector<Export> {
  return {
      ROW(kroiRGBToHLS_8u_C3R, C3(k8u), C3(k8u)).UsesEstimate(),
      ROW(kroiRGBToHLS_8u_AC4R, AC4(k8u), AC4(k8u)).UsesEstimate(),
      ROW(kroiRGBToHLS_16u_C3R, C3(k16u), C3(k16u)).UsesEstimate(),
      ROW(kroiRGBToHLS_16u_AC4R, AC4(k16u), AC4(k16u)).UsesEstimate(),
      ROW(kroiRGBToHLS_16s_C3R, C3(k16s), C3(k16s)).UsesEstimate(),
      ROW(kroiRGBToHLS_16s_AC4R, AC4(k16s), AC4(k16s)).UsesEstimate(),
      ROW(kroiRGBToHLS_32f_C3R, C3(k32f), C3(k32f)),
      ROW(kroiRGBToHLS_32f_AC4R, AC4(k32f), AC4(k32f)),

      ROW(kroiHLSToRGB_8u_C3R, C3(k8u), C3(k8u)),
      ROW(kroiHLSToRGB_8u_AC4R, AC4(k8u), AC4(k8u)),
      ROW(kroiHLSToRGB_16u_C3R, C3(k16u), C3(k16u)),
      ROW(kroiHLSToRGB_16u_AC4R, AC4(k16u), AC4(k16u)),
      ROW(kroiHLSToRGB_16s_C3R, C3(k16s), C3(k16s)),
      ROW(kroiHLSToRGB_16s_AC4R, AC4(k16s), AC4(k16s)),
      ROW(kroiHLSToRGB_32f_C3R, C3(k32f), C3(k32f)),
      ROW(kroiHLSToRGB_32f_AC4R, AC4(k32f), AC4(k32f)),

      ROW(kroiRGBToHSV_8u_C3R, C3(k8u), C3(k8u)).UsesEstimate(),
      ROW(kroiRGBToHSV_8u_AC4R, AC4(k8u), AC4(k8u)).UsesEstimate(),
      ROW(kroiRGBToHSV_16u_C3R, C3(k16u), C3(k16u)),
      ROW(kroiRGBToHSV_16u_AC4R, AC4(k16u), AC4(k16u)),

      ROW(kroiHSVToRGB_8u_C3R, C3(k8u), C3(k8u)),
      ROW(kroiHSVToRGB_8u_AC4R, AC4(k8u), AC4(k8u)),
      ROW(kroiHSVToRGB_16u_C3R, C3(k16u), C3(k16u)),
      ROW(kroiHSVToRGB_16u_AC4R, AC4(k16u), AC4(k16u)),

      ROW(kroiBGRToHLS_8u_AC4R, kBgrx, AC4(k8u)).PositiveSteps().UsesEstimate(),
      ROW(kroiBGRToHLS_8u_C3P3R, kBgr, P3(k8u)).PositiveSteps().UsesEstimate(),
      ROW(kroiBGRToHLS_8u_P3C3R, P3(k8u).Reversed(), C3(k8u)).PositiveSteps().UsesEstimate(),
      ROW(kroiBGRToHLS_8u_P3R, P3(k8u).Reversed(), P3(k8u)).PositiveSteps().UsesEstimate(),
      ROW(kroiBGRToHLS_8u_AC4P4R, kBgra, P4(k8u)).PositiveSteps().UsesEstimate(),
      ROW(kroiBGRToHLS_8u_AP4C4R, P4(k8u).Reversed(), C4(k8u)).PositiveSteps().UsesEstimate(),
      ROW(kroiBGRToHLS_8u_AP4R, P4(k8u).Reversed(), P4(k8u)).PositiveSteps().UsesEstimate(),

      ROW(kroiHLSToBGR_8u_C3P3R, C3(k8u), P3(k8u).Reversed()).PositiveSteps(),
      ROW(kroiHLSToBGR_8u_P3C3R, P3(k8u), kBgr).PositiveSteps(),
      ROW(kroiHLSToBGR_8u_P3R, P3(k8u), P3(k8u).Reversed()).PositiveSteps(),
      ROW(kroiHLSToBGR_8u_AC4P4R, C4(k8u), P4(k8u).Reversed()).PositiveSteps(),
      ROW(kroiHLSToBGR_8u_AP4C4R, P4(k8u), kBgra).PositiveSteps(),
      ROW(kroiHLSToBGR_8u_AP4R, P4(k8u), P4(k8u).Reversed()).PositiveSteps(),
  };
});

}  // namespace
}  // namespace kroqw::testing
