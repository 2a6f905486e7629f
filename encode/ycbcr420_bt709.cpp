// BGR to BT.709 YCbCr and YCrCb 4:2:0.
#include "encode/bt709.h"
#include "encode/driver.h"
#include "kroqw/encode.h"

using namespace kroqw;
using namespace kroqw::encode;

namespace {

// Both dimensions must reach 2, since each chroma sample draws on two rows of two pixels.
constexpr Checks kWholeBlock = {.minimum = {2, 2}};

// Whole blocks of 16, then one of 4 if the width has that bit. A remainder of 8 is left to the tail.
constexpr ptrdiff_t BlocksOf16And4(ptrdiff_t width) { return WholeBlocks<16>(width) + (width & 4); }

using BGRToYCbCr420Planes709CSC = Split<BlocksOf16And4, HighProducts<kBt709CscPlanar420>, Bt709CscPlusEighth>;
using BGRToYCbCr420Planes709HDTV = Split<BlocksOf16And4, HighProducts<kBt709HdtvPlanar420>, Bt709HdtvPlusEighth>;

}  // namespace

// At width 30 the blocks take 16 + 4 = 20 columns and Bt709CscPlusEighth the last 10. The blocks
// cut negative chroma products toward zero and add 128.125 before the final shift.
Status kroiBGRToYCbCr420_709CSC_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                         ImageSize roiSize) {
  return Encode<BGRToYCbCr420Planes709CSC>(C3<Bgr>(src, srcStep), Planar420<CbFirst>(dst, dstStep), roiSize,
                                           kWholeBlock);
}

// Shares its Split with the three-byte export, so the boundary and the rounding are the same for
// both layouts.
Status kroiBGRToYCbCr420_709CSC_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                          ImageSize roiSize) {
  return Encode<BGRToYCbCr420Planes709CSC>(AC4<Bgr>(src, srcStep), Planar420<CbFirst>(dst, dstStep), roiSize,
                                           kWholeBlock);
}

// Only the plane order separates this from the YCbCr export; keep the arithmetic of the two in
// step.
Status kroiBGRToYCrCb420_709CSC_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                         ImageSize roiSize) {
  return Encode<BGRToYCbCr420Planes709CSC>(C3<Bgr>(src, srcStep), Planar420<CrFirst>(dst, dstStep), roiSize,
                                           kWholeBlock);
}

Status kroiBGRToYCrCb420_709CSC_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                          ImageSize roiSize) {
  return Encode<BGRToYCbCr420Planes709CSC>(AC4<Bgr>(src, srcStep), Planar420<CrFirst>(dst, dstStep), roiSize,
                                           kWholeBlock);
}

// No Split here: the tail arithmetic of the planar exports runs over the full width. The same
// picture can therefore differ slightly between the two-plane and three-plane outputs wherever the
// latter use blocks.
Status kroiBGRToYCbCr420_709CSC_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                         int dstCbCrStep, ImageSize roiSize) {
  return Encode<Bt709CscPlusEighth>(C3<Bgr>(src, srcStep), SemiPlanar420(dstY, dstYStep, dstCbCr, dstCbCrStep), roiSize,
                                    kWholeBlock);
}

// Takes the same arithmetic and checks as the three-byte export; the fourth source byte is not
// used.
Status kroiBGRToYCbCr420_709CSC_8u_AC4P2R(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep,
                                          uint8_t* dstCbCr, int dstCbCrStep, ImageSize roiSize) {
  return Encode<Bt709CscPlusEighth>(AC4<Bgr>(src, srcStep), SemiPlanar420(dstY, dstYStep, dstCbCr, dstCbCrStep),
                                    roiSize, kWholeBlock);
}

// The luma weights of these blocks add up to 32768, which is exactly 1 with 15 fractional bits,
// and the offset is 0.5 instead of the 16.5 of the CSC sums. Luma is thus not squeezed into the
// studio range. The sums are built with a product shift of 11 because chroma comes from four
// pixels; the packed 4:2:2 sums, made from two, use 10.
Status kroiBGRToYCbCr420_709HDTV_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                           ImageSize roiSize) {
  return Encode<BGRToYCbCr420Planes709HDTV>(AC4<Bgr>(src, srcStep), Planar420<CbFirst>(dst, dstStep), roiSize,
                                            kWholeBlock);
}
