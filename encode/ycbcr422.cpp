// RGB and BGR to BT.601 YCbCr and YCrCb 4:2:2.
#include "encode/bt601.h"
#include "encode/driver.h"
#include "kroqw/encode.h"

using namespace kroqw;
using namespace kroqw::encode;

namespace {

// A chroma sample needs two columns but only one row, so a single row is enough.
constexpr Checks kWholePair = {.minimum = {2, 1}};

}  // namespace

// The RGB exports to packed 4:2:2 use Bt601PlusHalf and default minimums, while the BGR ones use
// Bt601PlusEighth and kWholePair. Swapping red and blue in the source and calling the other export
// need not give the same chroma bytes.
Status kroiRGBToYCbCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Encode<Bt601PlusHalf>(C3<Rgb>(src, srcStep), Packed422<YCbYCr>(dst, dstStep), roiSize);
}

Status kroiRGBToYCrCb422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Encode<Bt601PlusHalf>(C3<Rgb>(src, srcStep), Packed422<YCrYCb>(dst, dstStep), roiSize);
}

// All three source planes share one step. Beyond the source view and the PlanesLast check, the
// conversion is that of the three-byte export.
Status kroiRGBToYCbCr422_8u_P3C2R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                  ImageSize roiSize) {
  return Encode<Bt601PlusHalf>(P3(src, srcStep), Packed422<YCbYCr>(dst, dstStep), roiSize, {PlanesLast});
}

Status kroiRGBToYCrCb422_8u_P3C2R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep,
                                  ImageSize roiSize) {
  return Encode<Bt601PlusHalf>(P3(src, srcStep), Packed422<YCrYCb>(dst, dstStep), roiSize, {PlanesLast});
}

// Chroma comes from the sum of the two pixels in a pair through ChromaOf<2>, with no neighbour
// from outside the pair.
Status kroiBGRToYCbCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Encode<Bt601PlusEighth>(C3<Bgr>(src, srcStep), Packed422<YCbYCr>(dst, dstStep), roiSize, kWholePair);
}

Status kroiBGRToYCbCr422_8u_AC4C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Encode<Bt601PlusEighth>(AC4<Bgr>(src, srcStep), Packed422<YCbYCr>(dst, dstStep), roiSize, kWholePair);
}

// The odd-column policy is Skipped here and LumaOnly in the BGR exports below. At width 5 this one
// leaves the fifth column out, while those still write its luma, without a chroma sample.
Status kroiRGBToYCbCr422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                  ImageSize roiSize) {
  return Encode<Bt601PlusEighth>(C3<Rgb>(src, srcStep), Planar422<OddColumn::Skipped>(dst, dstStep), roiSize,
                                 kWholePair);
}

// The last pixel of an odd row goes through the same Bt601PlusEighth as the pairs, since an
// arithmetic that is not a Split is its own tail.
Status kroiBGRToYCbCr422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                  ImageSize roiSize) {
  return Encode<Bt601PlusEighth>(C3<Bgr>(src, srcStep), Planar422<OddColumn::LumaOnly>(dst, dstStep), roiSize,
                                 kWholePair);
}

Status kroiBGRToYCbCr422_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                   ImageSize roiSize) {
  return Encode<Bt601PlusEighth>(AC4<Bgr>(src, srcStep), Planar422<OddColumn::LumaOnly>(dst, dstStep), roiSize,
                                 kWholePair);
}
