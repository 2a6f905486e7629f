// Each vector arithmetic against its scalar form, bit for bit.
#include "encode/arithmetic.h"

#include <gtest/gtest.h>

#include "encode/analog.h"
#include "encode/bt601.h"
#include "encode/bt709.h"
#include "encode/driver.h"
#include "tests/support/random.h"

namespace kroqw::encode {
namespace {

// Random colours, a quarter of whose channels are at an end of the range, where lanes would overflow.
Pixel<I16x8> RandomColours(testing::Random& random) {
  Pixel<I16x8> rgb;
  for (auto& channel : rgb) {
    // Of the 340 numbers from -42 to 297, 43 end up as 0 and 43 as 255, which makes the quarter.
    for (int lane = 0; lane < 8; ++lane) channel[lane] = Saturate<uint8_t>(random.Between(-42, 297));
  }
  return rgb;
}

Pixel<int32_t> Lane(const Pixel<I16x8>& v, int lane) { return {v[0][lane], v[1][lane], v[2][lane]}; }

// Runs the steps of an encoder on one block, with L either a vector or a plain int, so that both
// forms go through the same code. The shares of the pixels are summed before ChromaOf turns the
// sum into one chroma pair; luma is taken from the first pixel alone.
template <class Arithmetic, unsigned kPixels, class L>
Pixel<L> Encoded(const std::array<Pixel<L>, kPixels>& pixels) {
  Pixel<L> sum{};
  for (const auto& rgb : pixels) Repeat<3>([&](int k) { sum[k] += ShareOf<Arithmetic>(rgb)[k]; });
  const auto [cb, cr] = Arithmetic::template ChromaOf<kPixels>(sum);
  return {Arithmetic::Luma(pixels[0]), cb, cr};
}

template <class Arithmetic, unsigned kPixels>
void ExpectTwinsAgree() {
  SCOPED_TRACE(__PRETTY_FUNCTION__);
  testing::Random random;
  for (int round = 0; round < 20000; ++round) {
    // Flat blocks give the largest sums.
    const auto flat = RandomColours(random);
    // Even rounds repeat one colour over the block, and odd rounds draw a new one for each pixel,
    // so that a mix-up between pixels shows as well.
    const auto pixels = MakeArray<kPixels>([&](int) { return round % 2 == 0 ? flat : RandomColours(random); });
    const auto vector = Encoded<Arithmetic, kPixels>(pixels);
    for (int lane = 0; lane < 8; ++lane) {
      const auto scalars = MakeArray<kPixels>([&](int k) { return Lane(pixels[k], lane); });
      // The assertion leaves the function at the first mismatch, so a broken arithmetic is
      // reported once and the next one still runs.
      ASSERT_EQ(Lane(vector, lane), (Encoded<Arithmetic, kPixels>(scalars)));
    }
  }
}

// The number is how many pixels share a chroma pair: 1, 2 or 4. It must suit the arithmetic, since
// ChromaOf is built for that many, and a smaller one would also keep the sums too small to show an
// overflow.
TEST(EncoderArithmetic, VectorsAgreeWithScalars) {
  ExpectTwinsAgree<Bt601PlusHalf, 1>();
  ExpectTwinsAgree<Bt601PlusEighth, 4>();
  ExpectTwinsAgree<Bt601Q15, 1>();
  ExpectTwinsAgree<HighProducts<kBt601Planar444>, 1>();
  ExpectTwinsAgree<HighProducts<kBt601Q12Planar420>, 4>();
  ExpectTwinsAgree<Bt601Float<Rgb>, 4>();
  ExpectTwinsAgree<Bt601Float<Bgr>, 4>();
  ExpectTwinsAgree<HighProducts<kBt601Packed422>, 2>();
  ExpectTwinsAgree<Bt709CscPlusEighth, 4>();
  ExpectTwinsAgree<Bt709HdtvPlusHalfLowCr, 2>();
  ExpectTwinsAgree<HighProducts<kBt709CscPlanar420>, 4>();
  ExpectTwinsAgree<HighProducts<kBt709HdtvPlanar420>, 4>();
  ExpectTwinsAgree<HighProducts<kBt709HdtvPackedFromC3>, 2>();
  ExpectTwinsAgree<HighProducts<kBt709HdtvPackedFromAC4>, 2>();
  ExpectTwinsAgree<HighProducts<kYuv444>, 1>();
  ExpectTwinsAgree<YuvQ16<32768, 32767>, 1>();
  ExpectTwinsAgree<YuvQ16<0, 131071>, 4>();
  ExpectTwinsAgree<YuvHalves<1>, 2>();
  ExpectTwinsAgree<YuvHalves<0>, 4>();
  ExpectTwinsAgree<YuvTenBits, 2>();
}

}  // namespace
}  // namespace kroqw::encode
