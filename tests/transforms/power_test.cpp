/*
 * Compares PowConstVector and PowConstRareCase with the math library's double-precision power
 * rounded to float, measuring differences in units of the last place. Random bases cover ordinary
 * elements, and tables of chosen bases and exponents cover special values, signs and returned
 * statuses. Digests of whole results pin the exact bits for two exponents. They rest on the
 * numbers that a fresh Random yields, in the order in which RandomBases draws them.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "tests/support/random.h"
#include "transforms/power/kernels.h"
#include "transforms/power/pow_const.h"

namespace kroqw::testing {
namespace {

using namespace transforms;

constexpr float kInfinity = INFINITY;

float LibraryPower(float x, float exponent) { return static_cast<float>(std::pow(double{x}, double{exponent})); }

// In units of the last place. Any NaN is as good as another, but a wrong sign is far off even on a zero.
int64_t Distance(float a, float b) {
  // Widening to 64 bits first keeps the subtraction from wrapping: 0.0f and -0.0f come out
  // 2147483648 apart.
  return std::isnan(a) && std::isnan(b) ? 0 : std::abs(int64_t{As<uint32_t>(a)} - As<uint32_t>(b));
}

// Any bits, and values near 1.
std::vector<float> RandomBases(int count) {
  Random random;
  std::vector<float> bases;
  for (int k = 0; k < count; ++k) {
    const auto bits = static_cast<uint32_t>(random.Next());
    bases.push_back(k % 3 == 0 ? As<float>(bits) : random.Real(k % 3 == 1 ? 0 : 0.98, 1.02));
  }
  return bases;
}

TEST(PowConstVector, StaysNearTheMathLibraryInEveryKernel) {
  const std::vector<float> bases = RandomBases(30003);
  for (const float exponent :
       {0.0f,  -0.0f, 1.0f, 2.0f,  3.0f, 4.0f,  5.0f,       6.0f,  7.0f,  8.0f,  9.0f,  -1.0f,     -2.0f,
        -3.0f, -4.0f, 0.5f, -0.5f, 1.5f, 0.45f, 2.2222223f, -5.0f, 11.0f, -0.3f, 1e35f, kInfinity, -kInfinity}) {
    std::vector<float> powers = bases;
    // Random bits include negative bases and so draw warnings, which rank above StatusOk; only an
    // error stops the test here.
    ASSERT_GE(PowConstVector(powers.data(), exponent, powers.data(), static_cast<int>(powers.size())), StatusOk);
    for (size_t k = 0; k < bases.size(); ++k) {
      // -2 to -4 take the reciprocal of a positive power, whose range is not the same.
      if (exponent <= -2 && exponent >= -4 && !std::isnormal(LibraryPower(bases[k], -exponent))) continue;
      const float base = std::isnan(bases[k]) ? NAN : bases[k];  // quiet
      ASSERT_LE(Distance(powers[k], LibraryPower(base, exponent)), 8) << base << " ^ " << exponent;
    }
  }
}

// The float gamma forms pass on every bit of this.
TEST(PowConstVector, GeneralKernelGivesTheBitsThatItAlwaysHas) {
  const std::vector<float> bases = RandomBases(30003);
  for (const auto& [exponent, expected] : {std::pair{0.45f, 2011188060u}, std::pair{2.2222223f, 122140746u}}) {
    std::vector<float> powers(bases.size());
    PowConstVector(bases.data(), exponent, powers.data(), static_cast<int>(bases.size()));
    uint32_t digest = 0;
    // 31 is odd, so changing a single power, even only in its last bit, always changes the digest
    // modulo 2^32.
    for (const float power : powers) digest = digest * 31 + As<uint32_t>(power);
    EXPECT_EQ(digest, expected) << exponent;
  }
}

TEST(PowConstRareCase, RoundsCorrectlyAndKnowsTheSpecialValues) {
  const auto expectLibraryPower = [](float x, float exponent) {
    ASSERT_EQ(Distance(PowConstRareCase(x, exponent).value, LibraryPower(x, exponent)), 0) << x << " ^ " << exponent;
  };
  std::vector<float> specials = {0,    1e-45f, 1e-20f,   0.5f, 0.99999994f, 1,         2,
                                 2.5f, 11,     16777215, 1e9f, FLT_MAX,     kInfinity, NAN};
  // The loop walks a copy, because push_back may move the storage of the vector that it extends.
  for (const float value : std::vector(specials)) specials.push_back(-value);
  for (const float x : specials) {
    for (const float exponent : specials) expectLibraryPower(x, exponent);
  }

  // Exponents that take the power all over the range of floats, and a little beyond.
  Random random;
  for (const float x : RandomBases(30000)) {
    // Dividing the wanted binary logarithm by that of the base gives the exponent: for a base of 8
    // and a wanted 30 it is 10, and the power is 2^30. Floats span about 2^-149 to 2^128, so some
    // results underflow or overflow.
    ASSERT_NO_FATAL_FAILURE(expectLibraryPower(Abs(x), random.Real(-160, 140) / std::log2(Abs(x))));
  }
}

TEST(PowConstVector, SettlesRareElementsAtEveryPosition) {
  const float signalling = As<float>(0x7f800001);
  const struct {
    float x, exponent, power;
    Status status = StatusOk;
  } cases[] = {
      {signalling, 1, signalling},
      {1e-30f, -2, kInfinity, StatusSingularityWarning},
      {0, -4, kInfinity, StatusSingularityWarning},
      {-0.0f, -5, -kInfinity, StatusDomainWarning},
      {-1, 0.45f, kDefaultNan, StatusDomainWarning},
      {1e-45f, 0.45f, 6.545447e-21f},
      {FLT_MAX, 0.45f, 2.1843754e+17f},
      {1, NAN, 1},
      {-0.0f, -1, -kInfinity, StatusSingularityWarning},
      {1e-40f, -1, kInfinity},
      {0x1p127f, -1, 0x1p-127f},
      {-0.0f, -0.5f, -kInfinity, StatusSingularityWarning},
      {-4, -0.5f, kPositiveNan, StatusDomainWarning},
      {-kInfinity, -0.5f, kDefaultNan, StatusDomainWarning},
      {kInfinity, -0.5f, 0},
      {-0.0f, 0.5f, -0.0f},
      {-kInfinity, 0.5f, kPositiveNan, StatusDomainWarning},
      {FLT_MAX, 0.5f, 1.8446743e+19f},
      {-0.0f, 1.5f, 0},
      {-1, 1.5f, kPositiveNan, StatusDomainWarning},
      {5e25f, 1.5f, kInfinity},
  };
  for (const auto& [x, exponent, power, status] : cases) {
    // With four floats to a vector, 0 and 3 are the ends of the first one, 129 is inside the last
    // whole one, and 134 is among the three elements left over. The other elements are 1, whose
    // powers are 1 and raise no warning.
    for (const int position : {0, 3, 129, 134}) {
      std::vector<float> values(135, 1);
      values[position] = x;
      EXPECT_EQ(PowConstVector(values.data(), exponent, values.data(), 135), status) << x << " ^ " << exponent;
      // Comparing bits tells zeros of either sign and the different NaNs apart.
      EXPECT_EQ(As<uint32_t>(values[position]), As<uint32_t>(power)) << x << " ^ " << exponent;
    }
  }
}

TEST(PowConstVector, ReportsBadArgumentsAndTheLastWarning) {
  float powers[8];
  EXPECT_EQ(PowConstVector(nullptr, 2, nullptr, 0), StatusBadSize);
  EXPECT_EQ(PowConstVector(nullptr, 0, powers, 1), StatusNullPointer);
  EXPECT_EQ(PowConstVector(powers, 0.5f, nullptr, 1), StatusNullPointer);

  const float bases[] = {1, 1, -1, 0, 1, 1, -1, kInfinity};
  // The zero at index 3 comes after the -1 at index 2, so its warning wins; with eight elements
  // the -1 at index 6 comes later still.
  EXPECT_EQ(PowConstVector(bases, -0.5f, powers, 6), StatusSingularityWarning);
  EXPECT_EQ(PowConstVector(bases, -0.5f, powers, 8), StatusDomainWarning);
}

}  // namespace
}  // namespace kroqw::testing
