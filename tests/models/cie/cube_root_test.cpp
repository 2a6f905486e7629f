#include "models/cie/cube_root.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace kroqw::models::cie {
namespace {

// With 1 this is the proof for every float, which any change to the estimate needs again.
constexpr uint32_t kStride = 257;

void ExpectBitsOfPow() {
  // From the threshold to a little over 1.
  for (uint32_t bits = As<uint32_t>(kDarkThreshold<>); bits < As<uint32_t>(1.001f); bits += 4 * kStride) {
    const F32x4 t = As<F32x4>(bits + U32x4{0, 1, 2, 3} * kStride);
    const F32x4 roots = CubeRoot(Batch(std::array{t})).parts[0];
    const F32x4 lightnesses = PreciseLightness(Batch(std::array{t})).parts[0];
    for (int k = 0; k < 4; ++k) {
      const double root = std::pow(double{t[k]}, 0.3333333432674408);
      ASSERT_EQ(roots[k], static_cast<float>(root)) << std::hexfloat << t[k];
      ASSERT_EQ(lightnesses[k], static_cast<float>(116 * root - 16)) << std::hexfloat << t[k];
    }
  }
}

TEST(CubeRoot, HasTheBitsOfPowInEveryRoundingMode) {
  for (const int mode : {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO, FE_TONEAREST}) {
    SCOPED_TRACE(mode);
    std::fesetround(mode);
    ExpectBitsOfPow();
  }
}

}  // namespace
}  // namespace kroqw::models::cie
