// The CIE models against lcms2, on linear RGB with the BT.709 primaries and the D65 white.
#include <lcms2.h>

#include <memory>

#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

using Handle = std::shared_ptr<void>;

Handle MakeRgbToXyz() {
  const cmsCIExyY white = {0.312713, 0.329016, 1};
  const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
  const std::shared_ptr<cmsToneCurve> line(cmsBuildGamma(nullptr, 1), cmsFreeToneCurve);
  cmsToneCurve* const curves[] = {line.get(), line.get(), line.get()};
  const Handle rgb(cmsCreateRGBProfile(&white, &primaries, curves), cmsCloseProfile);
  const Handle xyz(cmsCreateXYZProfile(), cmsCloseProfile);
  cmsSetAdaptationState(0);  // with the absolute intent, this keeps the white at D65 instead of moving it to D50
  return {cmsCreateTransform(rgb.get(), TYPE_RGB_DBL, xyz.get(), TYPE_XYZ_DBL, INTENT_ABSOLUTE_COLORIMETRIC, 0),
          cmsDeleteTransform};
}

// A colour in each model, as lcms2 has it.

Colour Rgb(const Colour& rgb) { return rgb; }

Colour Xyz(const Colour& rgb) {
  static const Handle transform = MakeRgbToXyz();
  Colour xyz(3);
  cmsDoTransform(transform.get(), rgb.data(), xyz.data(), 1);
  return xyz;
}

Colour Lab(const Colour& rgb) {
  const Colour w = Xyz({1, 1, 1}), c = Xyz(rgb);
  const cmsCIEXYZ white = {w[0], w[1], w[2]}, xyz = {c[0], c[1], c[2]};
  cmsCIELab lab;
  cmsXYZ2Lab(&white, &lab, &xyz);
  return {lab.L, lab.a, lab.b};
}

struct Case {
  const char* name;
  Colour (*from)(const Colour& rgb);
  Colour (*to)(const Colour& rgb);
  Range rgb;
  double tolerance;  // in each component
};

// lcms2 derives its own matrix from the chromaticities, so the two cannot agree to the last digit.
constexpr Case kCases[] = {
    {"kroiRGBToXYZ_32f_C3R", Rgb, Xyz, {0, 0.9}, 2e-4},  // Z is limited to 1
    {"kroiXYZToRGB_32f_C3R", Xyz, Rgb, {0, 1}, 2e-4},
    {"kroiRGBToLab_32f_C3R", Rgb, Lab, {0, 1}, 0.01},
    {"kroiRGBToLab_32f_C3R", Rgb, Lab, {0, 0.02}, 0.01},  // around the end of the linear segment
    {"kroiRGBToLab_64f_P3R", Rgb, Lab, {0, 1}, 0.01},
    {"kroiLabToRGB_32f_C3R", Lab, Rgb, {0.01, 1}, 1.5e-4},  // the way back has no such segment
    {"kroiLabToRGB_64f_P3R", Lab, Rgb, {0.01, 1}, 1.5e-4},
};

TEST(Lcms2, AgreesOnLinearRgb) {
  Random random;
  for (const auto& [name, from, to, range, tolerance] : kCases) {
    Call call(name, {4099, 1});
    std::vector<Colour> expected;
    for (int x = 0; x < call.size.width; ++x) {
      Colour rgb(3);
      for (double& channel : rgb) channel = random.Real(range.first, range.second);
      call.src.SetColour(x, 0, from(rgb));
      expected.push_back(to(rgb));
    }
    ASSERT_EQ(call.Run(), StatusOk) << name;
    for (int x = 0; x < call.size.width; ++x) {
      for (int k = 0; k < 3; ++k) ASSERT_NEAR(call.dst.Get(k, x, 0), expected[x][k], tolerance) << name << ", " << k;
    }
  }
}

}  // namespace
}  // namespace kroqw::testing
