// Each vector arithmetic against its scalar form, bit for bit.
#include "decode/arithmetic.h"

#include <gtest/gtest.h>

#include "decode/weights.h"

namespace kroqw::decode {
namespace {

// Every chroma pair, each with eight lumas that between them go through all values.
template <class Arithmetic>
void ExpectTwinsAgree() {
  // All instantiations fail at the same source lines, so the trace says which arithmetic was
  // running.
  SCOPED_TRACE(__PRETTY_FUNCTION__);
  for (int16_t cb = 0; cb < 256; ++cb) {
    for (int16_t cr = 0; cr < 256; ++cr) {
      // The sum is at most 224 + 7 * 255 + 255 = 2264, which fits 16 bits, before the mask wraps
      // it to a byte. For cb 1 and cr 250 it starts at 257, so the lanes hold 1, 33 and so on to
      // 225.
      const I16x8 luma = (I16x8{0, 32, 64, 96, 128, 160, 192, 224} + Splat<I16x8>(7 * cb + cr)) & 255;
      const auto rgb = Arithmetic::Apply(luma, Arithmetic::Terms(Chroma<I16x8>{Splat<I16x8>(cb), Splat<I16x8>(cr)}));
      // Where an arithmetic also has a one-step Convert, that must give the same bits as Terms
      // followed by Apply.
      if constexpr (requires { Arithmetic::Convert(luma, {}); }) {
        const auto direct = Arithmetic::Convert(luma, {Splat<I16x8>(cb), Splat<I16x8>(cr)});
        ASSERT_EQ(std::memcmp(&direct, &rgb, sizeof rgb), 0) << cb << " " << cr;
      }
      const auto terms = Arithmetic::Terms(Chroma<int32_t>{cb, cr});
      for (int lane = 0; lane < 8; ++lane) {
        // The parentheses around Pixel keep the commas in its braces from splitting the macro's
        // arguments.
        ASSERT_EQ((Pixel<int32_t>{rgb[0][lane], rgb[1][lane], rgb[2][lane]}),
                  Arithmetic::Apply(int32_t{luma[lane]}, terms))
            << luma[lane] << " " << cb << " " << cr;
      }
    }
  }
}

TEST(DecoderArithmetic, VectorsAgreeWithScalars) {
  // A failed ASSERT leaves only the helper, so the arithmetics after it still run.
  ExpectTwinsAgree<RoundedQ16<Bt601Inverse>>();
  ExpectTwinsAgree<RoundedQ16<Bt601InverseVariantB>>();
  ExpectTwinsAgree<TruncatedQ16<Bt601InverseVariantFilter>>();
  ExpectTwinsAgree<RoundedQ16<Bt709CscInverse>>();
  ExpectTwinsAgree<RoundedQ16<Bt709HdtvInverse>>();
  ExpectTwinsAgree<DecimalOffsetQ16>();
  ExpectTwinsAgree<RoundedQ16<YuvInverse>>();
  ExpectTwinsAgree<TruncatedQ16<YuvInverseVariantTruncating>>();
  ExpectTwinsAgree<HalfStep<YuvVectorWeightsB>>();
  ExpectTwinsAgree<WholeStep<YuvVectorWeightsA>>();
  ExpectTwinsAgree<Q13<Bt601VectorWeightsA, GreenByAddition>>();
  ExpectTwinsAgree<Q13<Bt709CscVectorWeights, GreenBySubtraction>>();
  ExpectTwinsAgree<Q13<Bt709HdtvVectorWeights, GreenBySubtraction>>();
}

}  // namespace
}  // namespace kroqw::decode
