#include "kroqw/models.h"
#include "tests/support/call.h"

namespace kroqw::testing {
namespace {

// Every integer is a code of the model. Floats have the ranges that the codes span.
Format Model(const char* name, const Format& layout, const std::vector<Range>& floatRanges) {
  const Format format = layout.Named(layout.name + " " + name);
  return layout.type >= k32f ? format.InRange(floatRanges) : format;
}

Format Luv(const Format& layout) { return Model("LUV", layout, {{0, 100}, {-134, 220}, {-140, 122}}); }
Format Lab(const Format& layout) { return Model("Lab", layout, {{0, 100}, {-128, 127}}); }
Format Planes(SampleType type) { return P3(type).WithOwnSteps(); }

const Chapter kModelsCie("models", []() -> std::vector<Export> {
  return {
      ROW(kroiRGBToLUV_8u_C3R, C3(k8u), Luv(C3(k8u))).UsesEstimate(),
      ROW(kroiRGBToLUV_8u_AC4R, AC4(k8u), Luv(AC4(k8u))).UsesEstimate(),
      ROW(kroiBGRToLUV_8u_C3R, C3(k8u).Reversed(), Luv(C3(k8u))).UsesEstimate(),
      ROW(kroiRGBToLUV_16u_C3R, C3(k16u), Luv(C3(k16u))).UsesEstimate(),
      ROW(kroiRGBToLUV_16u_AC4R, AC4(k16u), Luv(AC4(k16u))).UsesEstimate(),
      ROW(kroiRGBToLUV_16s_C3R, C3(k16s), Luv(C3(k16s))).UsesEstimate(),
      ROW(kroiRGBToLUV_16s_AC4R, AC4(k16s), Luv(AC4(k16s))).UsesEstimate(),
      ROW(kroiRGBToLUV_32f_C3R, C3(k32f), Luv(C3(k32f))).UsesEstimate(),
      ROW(kroiRGBToLUV_32f_AC4R, AC4(k32f), Luv(AC4(k32f))).UsesEstimate(),
      ROW(kroiBGRToLUV_32f_C3R, C3(k32f).Reversed(), Luv(C3(k32f))).UsesEstimate(),

      ROW(kroiLUVToRGB_8u_C3R, Luv(C3(k8u)), C3(k8u)).UsesEstimate(),
      ROW(kroiLUVToRGB_8u_AC4R, Luv(AC4(k8u)), AC4(k8u)).UsesEstimate(),
      ROW(kroiLUVToBGR_8u_C3R, Luv(C3(k8u)), C3(k8u).Reversed()),
      ROW(kroiLUVToRGB_16u_C3R, Luv(C3(k16u)), C3(k16u)).UsesEstimate(),
      ROW(kroiLUVToRGB_16u_AC4R, Luv(AC4(k16u)), AC4(k16u)).UsesEstimate(),
      ROW(kroiLUVToRGB_16s_C3R, Luv(C3(k16s)), C3(k16s)).UsesEstimate(),
      ROW(kroiLUVToRGB_16s_AC4R, Luv(AC4(k16s)), AC4(k16s)).UsesEstimate(),
      ROW(kroiLUVToRGB_32f_C3R, Luv(C3(k32f)), C3(k32f)),
      ROW(kroiLUVToRGB_32f_AC4R, Luv(AC4(k32f)), AC4(k32f)),
      ROW(kroiLUVToBGR_32f_C3R, Luv(C3(k32f)), C3(k32f).Reversed()),

      ROW(kroiRGBToLab_8u_C3R, C3(k8u), Lab(C3(k8u))).UsesEstimate(),
      ROW(kroiBGRToLab_8u_C3R, C3(k8u).Reversed(), Lab(C3(k8u))).UsesEstimate(),
      ROW(kroiBGRToLab_8u16u_C3R, C3(k8u).Reversed(), Lab(C3(k16u))).UsesEstimate(),
      ROW(kroiRGBToLab_32f_C3R, C3(k32f), Lab(C3(k32f))).UsesEstimate(),
      ROW(kroiBGRToLab_32f_C3R, C3(k32f).Reversed(), Lab(C3(k32f))).UsesEstimate(),

      ROW(kroiLabToRGB_8u_C3R, Lab(C3(k8u)), C3(k8u)),
      ROW(kroiLabToBGR_8u_C3R, Lab(C3(k8u)), C3(k8u).Reversed()),
      ROW(kroiLabToBGR_16u8u_C3R, Lab(C3(k16u)), C3(k8u).Reversed()),
      ROW(kroiLabToRGB_32f_C3R, Lab(C3(k32f)), C3(k32f)),
      ROW(kroiLabToBGR_32f_C3R, Lab(C3(k32f)), C3(k32f).Reversed()),

      ROW(kroiRGBToLab_32f_P3R, Planes(k32f), Lab(Planes(k32f))).UsesEstimate(),
      ROW(kroiRGBToLab_32f_P3R_L, Planes(k32f), Lab(Planes(k32f))).UsesEstimate(),
      ROW(kroiRGBToLab_64f_P3R, Planes(k64f), Lab(Planes(k64f))).UsesEstimate(),
      ROW(kroiRGBToLab_64f_P3R_L, Planes(k64f), Lab(Planes(k64f))).UsesEstimate(),
      ROW(kroiLabToRGB_32f_P3R, Lab(Planes(k32f)), Planes(k32f)),
      ROW(kroiLabToRGB_32f_P3R_L, Lab(Planes(k32f)), Planes(k32f)),
      ROW(kroiLabToRGB_64f_P3R, Lab(Planes(k64f)), Planes(k64f)),
      ROW(kroiLabToRGB_64f_P3R_L, Lab(Planes(k64f)), Planes(k64f)),
  };
});

}  // namespace
}  // namespace kroqw::testing
