#include "dither/noise.h"

#include "frame/simd/arithmetic.h"

namespace kroqw::dither {
namespace {

// The sum of a congruential and a subtract-with-borrow generator. The seed is always 0, so the sequence is a constant.
constexpr auto kRandomSequence = [] {
  const auto congruential = [](uint32_t state) { return 69069 * state + 1013904243; };
  uint32_t lcg = 1131199209;
  uint32_t s1 = 0, s2 = congruential(s1), s3 = congruential(s2);
  bool borrow = true;
  std::array<int32_t, ReduceBitsNoiseTables::kPeriod> sequence;
  for (int32_t& random : sequence) {
    lcg = congruential(lcg);
    const uint32_t difference = s2 - s3 - borrow;
    borrow = static_cast<int32_t>(difference) < 0;
    s3 = s2;
    s2 = s1;
    s1 = borrow ? difference - 18 : difference;
    random = static_cast<int32_t>(s1 + lcg);
  }
  return sequence;
}();

// The sequence spread evenly between two bounds.
class UniformRandom {
 public:
  UniformRandom(float low, float high) : mean_(double{low + high} * 0.5), scale_(double{high - low} * 0x1p-32) {}

  // Values k to k + 3.
  F64x4 Four(int k) const { return ToDoubles(Load<I32x4>(&kRandomSequence[k])) * scale_ + mean_; }

 private:
  double mean_, scale_;
};

}  // namespace

void ReduceBitsNoiseTables::Build(float low, float high, ptrdiff_t width) {
  const UniformRandom value(low, high);
  for (int k = 0; k < kPeriod; k += 4) Store(&values_[k], ToFloat(value.Four(k)));
  std::copy_n(values_, kOverhang, values_ + kPeriod);

  // These too depend on the caller's rounding mode, or they would be constants.
  const UniformRandom index(0, kPeriod);
  for (int x = 0; x < Min<ptrdiff_t>(width, kPeriod); x += 4) {
    const I32x4 indices = Round(index.Four(x)) + x + I32x4{0, 1, 2, 3};
    StoreLow(&indices_[x], Narrow<int16_t>(indices, indices));
  }
}

}  // namespace kroqw::dither
