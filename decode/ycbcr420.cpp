// YCbCr and YCrCb 4:2:0 to RGB and BGR.
#include "decode/arithmetic.h"
#include "decode/driver.h"
#include "decode/interpolated.h"
#include "decode/weights.h"
#include "kroqw/decode.h"

using namespace kroqw;
using namespace kroqw::decode;

namespace {

using Bt601 = RoundedQ16<Bt601Inverse>;

// kGreen reaches only the 13-bit part. The columns after the last whole block of eight take Bt601
// whichever form is chosen, so two exports that differ in kGreen agree there.
template <GreenForm kGreen>
using Bt601Blocks = Split<WholeBlocks<8>, Q13<Bt601VectorWeightsA, kGreen>, Bt601>;

using Bt709CscBlocks = Split<WholeBlocks<8>, Q13<Bt709CscVectorWeights, GreenByAddition>, RoundedQ16<Bt709CscInverse>>;
using Bt709HdtvBlocks =
    Split<WholeBlocks<8>, Q13<Bt709HdtvVectorWeights, GreenBySubtraction>, RoundedQ16<Bt709HdtvInverse>>;

}  // namespace

Status kroiYCbCr420ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                  ImageSize roiSize) {
  // At width 20, columns 0 to 15 take the 13-bit weights and 16 to 19 take Bt601. The chroma terms
  // are worked out once for each 2 by 2 group and applied to its four lumas. PlanesLast concerns
  // the order of the argument checks, so it matters for which error is returned when several
  // arguments are bad.
  return Decode<Bt601Blocks<GreenByAddition>>(Planar420<CbFirst>(src, srcStep), C3<Rgb>(dst, dstStep), roiSize,
                                              {PlanesLast});
}

Status kroiYCbCr420ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                  ImageSize roiSize) {
  // Bt601 serves the whole row here, without the 13-bit blocks of the RGB form above. The two
  // outputs are therefore not guaranteed to be channel swaps of each other.
  return Decode<Bt601>(Planar420<CbFirst>(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiYCbCr420ToBGR_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                  ImageSize roiSize, uint8_t alphaValue) {
  // Takes the 13-bit blocks that the three-channel BGR form does without, so dropping the alpha
  // from this output need not give that form's bytes.
  return Decode<Bt601Blocks<GreenBySubtraction>>(Planar420<CbFirst>(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue),
                                                 roiSize, {PlanesLast});
}

Status kroiYCrCb420ToRGB_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                  ImageSize roiSize, uint8_t alphaValue) {
  // CrFirst tells the source view that the Cr plane comes before the Cb plane. The arithmetic
  // still receives Cb and Cr in its own order, so the weights need no change.
  return Decode<Bt601Blocks<GreenBySubtraction>>(Planar420<CrFirst>(src, srcStep), C4<Rgb>(dst, dstStep, alphaValue),
                                                 roiSize, {PlanesLast});
}

Status kroiYCrCb420ToBGR_Filter_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                         ImageSize roiSize, uint8_t alphaValue) {
  // Even pixels use their own chroma sample and odd ones the mean with the next: samples 100 and
  // 110 give pixels 0 to 3 the values 100, 105, 110 and 110. Both rows of a band share these, as
  // nothing is interpolated down the columns. The fraction is dropped, not rounded: grey of luma
  // 20 gives (20 - 16) * 76309 / 65536 = 4.66, stored as 4.
  return DecodeInterpolated<TruncatedQ16<Bt601InverseVariantFilter>>(
      Planar420<CrFirst>(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize, {PlanesLast});
}

Status kroiYCbCr420ToBGR_709CSC_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                         ImageSize roiSize) {
  // Luma is stretched from studio range: 235 gives (235 - 16) * 9535 / 8192, about 254.9, before
  // chroma is added.
  return Decode<Bt709CscBlocks>(Planar420<CbFirst>(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiYCbCr420ToBGR_709HDTV_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                          ImageSize roiSize, uint8_t alphaValue) {
  // Unlike the CSC form, luma has weight 1 and black 0, so a grey of 235 stays 235. Swapping the
  // two sets would shift the brightness of the whole picture.
  return Decode<Bt709HdtvBlocks>(Planar420<CbFirst>(src, srcStep), C4<Bgr>(dst, dstStep, alphaValue), roiSize,
                                 {PlanesLast});
}

Status kroiYCbCr420ToRGB_8u_P2C3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                  uint8_t* dst, int dstStep, ImageSize roiSize) {
  // The two-plane forms all use Bt601 for the full row, so a pixel's colour does not depend on its
  // column or on the channel count.
  return Decode<Bt601>(SemiPlanar420<CbFirst>(srcY, srcYStep, srcCbCr, srcCbCrStep), C3<Rgb>(dst, dstStep), roiSize);
}

Status kroiYCbCr420ToRGB_8u_P2C4R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                  uint8_t* dst, int dstStep, ImageSize roiSize, uint8_t alphaValue) {
  return Decode<Bt601>(SemiPlanar420<CbFirst>(srcY, srcYStep, srcCbCr, srcCbCrStep), C4<Rgb>(dst, dstStep, alphaValue),
                       roiSize);
}

Status kroiYCbCr420ToBGR_8u_P2C3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                  uint8_t* dst, int dstStep, ImageSize roiSize) {
  // Same arithmetic as the three-plane BGR form with three channels, so equal samples give equal
  // colours from either layout.
  return Decode<Bt601>(SemiPlanar420<CbFirst>(srcY, srcYStep, srcCbCr, srcCbCrStep), C3<Bgr>(dst, dstStep), roiSize);
}

Status kroiYCbCr420ToBGR_8u_P2C4R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                                  uint8_t* dst, int dstStep, ImageSize roiSize, uint8_t alphaValue) {
  return Decode<Bt601>(SemiPlanar420<CbFirst>(srcY, srcYStep, srcCbCr, srcCbCrStep), C4<Bgr>(dst, dstStep, alphaValue),
                       roiSize);
}

Status kroiYCrCb420ToRGB_8u_P2C3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCrCb, int srcCrCbStep,
                                  uint8_t* dst, int dstStep, ImageSize roiSize) {
  // CrFirst reads each chroma pair as Cr then Cb. With CbFirst, red and blue differences would
  // trade places.
  return Decode<Bt601>(SemiPlanar420<CrFirst>(srcY, srcYStep, srcCrCb, srcCrCbStep), C3<Rgb>(dst, dstStep), roiSize);
}

// The two four-channel NV21 forms check the size before the pointers, and the three-channel ones after; on purpose.
Status kroiYCrCb420ToRGB_8u_P2C4R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCrCb, int srcCrCbStep,
                                  uint8_t* dst, int dstStep, ImageSize roiSize, uint8_t alphaValue) {
  // SizeFirst affects only calls with more than one bad argument: a null pointer together with a
  // bad size reports the size.
  return Decode<Bt601>(SemiPlanar420<CrFirst>(srcY, srcYStep, srcCrCb, srcCrCbStep), C4<Rgb>(dst, dstStep, alphaValue),
                       roiSize, {SizeFirst});
}

Status kroiYCrCb420ToBGR_8u_P2C3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCrCb, int srcCrCbStep,
                                  uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Decode<Bt601>(SemiPlanar420<CrFirst>(srcY, srcYStep, srcCrCb, srcCrCbStep), C3<Bgr>(dst, dstStep), roiSize);
}

Status kroiYCrCb420ToBGR_8u_P2C4R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCrCb, int srcCrCbStep,
                                  uint8_t* dst, int dstStep, ImageSize roiSize, uint8_t alphaValue) {
  return Decode<Bt601>(SemiPlanar420<CrFirst>(srcY, srcYStep, srcCrCb, srcCrCbStep), C4<Bgr>(dst, dstStep, alphaValue),
                       roiSize, {SizeFirst});
}
