// RGB and BGR to packed 4:2:2 in the order Cb Y Cr Y.
#include "encode/bt601.h"
#include "encode/bt709.h"
#include "encode/driver.h"
#include "encode/three_tap.h"
#include "encode/transfer.h"
#include "kroqw/encode.h"

using namespace kroqw;
using namespace kroqw::encode;

namespace {

// Whole blocks of 32, then one of 8 if the width has that bit. A remainder of 16 is left to the tail.
constexpr ptrdiff_t BlocksOf32And8(ptrdiff_t width) { return WholeBlocks<32>(width) + (width & 8); }

using CbYCr422KernelBt601_AC4 = Split<WholeBlocks<8>, HighProducts<kBt601Packed422>, Bt601PlusHalfLowCr>;
using CbYCr422Kernel709HDTV_C3 = Split<BlocksOf32And8, HighProducts<kBt709HdtvPackedFromC3>, Bt709HdtvPlusHalfLowCr>;
using CbYCr422Kernel709HDTV_AC4 = Split<WholeBlocks<8>, HighProducts<kBt709HdtvPackedFromAC4>, Bt709HdtvPlusHalfLowCr>;

}  // namespace

// Chroma here is filtered, not averaged over the pair: half of the even pixel plus a quarter of
// the odd pixel on each side. Every tap is shifted down before the sum, so merging the shifts into
// one would change bytes.
Status kroiRGBToCbYCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return EncodeThreeTap<ThreeTapQ16>(C3<Rgb>(src, srcStep), Packed422<CbYCrY>(dst, dstStep), roiSize);
}

// The table is applied as samples are read, so luma and all chroma taps see transferred values.
// The kernel's side weights are about half its centre weights, which puts the taps in the weights
// instead of in shifts.
Status kroiRGBToCbYCr422Gamma_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return EncodeThreeTap<CbYCr422GammaKernel>(ThroughBt709Transfer(C3<Rgb>(src, srcStep)),
                                             Packed422<CbYCrY>(dst, dstStep), roiSize);
}

// The tail arithmetic also converts the lone last pixel of an odd row, where the destination has a
// place for it.
Status kroiBGRToCbYCr422_8u_AC4C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Encode<CbYCr422KernelBt601_AC4>(AC4<Bgr>(src, srcStep), Packed422<CbYCrY>(dst, dstStep), roiSize);
}

// The boundary is not the one of the four-byte export: at width 61 the blocks take 32 + 8 = 40
// columns and the tail 21.
Status kroiBGRToCbYCr422_709HDTV_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize) {
  return Encode<CbYCr422Kernel709HDTV_C3>(C3<Bgr>(src, srcStep), Packed422<CbYCrY>(dst, dstStep), roiSize);
}

// Negative products round downward here and toward zero in the three-byte export, and the blocks
// end elsewhere: at width 24 they cover all 24 columns here, but only 8 there. Equal colours can
// therefore give different bytes, and the two kernels are not interchangeable.
Status kroiBGRToCbYCr422_709HDTV_8u_AC4C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                           ImageSize roiSize) {
  return Encode<CbYCr422Kernel709HDTV_AC4>(AC4<Bgr>(src, srcStep), Packed422<CbYCrY>(dst, dstStep), roiSize);
}
