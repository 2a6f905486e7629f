// Each vector arithmetic against its scalar form, bit for bit.
#include "encode/arithmetic.h"

#include <gtest/gtest.h>

#include "encode/bt601.h"
#include "tests/support/random.h"

namespace kroqw::encode {
namespace {

// Random colours, a quarter of whose channels are at an end of the range, where lanes would overflow.
Pixel<I16x8> RandomSums(testing::Random& random, int pixels) {
  Pixel<I16x8> sums;
  for (auto& channel : sums) {
    for (int lane = 0; lane < 8; ++lane)
      channel[lane] = std::clamp(random.Between(-42 * pixels, 297 * pixels), 0, 255 * pixels);
  }
  return sums;
}

Pixel<int32_t> Lane(const Pixel<I16x8>& v, int lane) { return {v[0][lane], v[1][lane], v[2][lane]}; }

template <class Arithmetic, unsigned kPixels>
void ExpectTwinsAgree() {
  SCOPED_TRACE(__PRETTY_FUNCTION__);
  testing::Random random;
  for (int round = 0; round < 50000; ++round) {
    const auto rgb = RandomSums(random, 1), sums = RandomSums(random, kPixels);
    const I16x8 luma = Arithmetic::Luma(rgb);
    const auto chroma = Arithmetic::template ChromaOf<kPixels>(sums);
    for (int lane = 0; lane < 8; ++lane) {
      const auto [cb, cr] = Arithmetic::template ChromaOf<kPixels>(Lane(sums, lane));
      ASSERT_EQ(Lane({luma, chroma.cb, chroma.cr}, lane), (Pixel<int32_t>{Arithmetic::Luma(Lane(rgb, lane)), cb, cr}));
    }
  }
}

TEST(EncoderArithmetic, VectorsAgreeWithScalars) {
  ExpectTwinsAgree<Bt601PlusHalf, 1>();
  ExpectTwinsAgree<Bt601PlusEighth, 4>();
  ExpectTwinsAgree<Bt601Q15, 1>();
  ExpectTwinsAgree<HighProducts<kBt601Planar444>, 1>();
  ExpectTwinsAgree<HighProducts<kBt601Q12Planar420>, 4>();
  ExpectTwinsAgree<Bt601Float<Rgb>, 4>();
  ExpectTwinsAgree<Bt601Float<Bgr>, 4>();
}

}  // namespace
}  // namespace kroqw::encode
