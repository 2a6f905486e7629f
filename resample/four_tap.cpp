// 4:2:0 to 4:2:2, with the missing chroma rows interpolated from the four around them.
#include "frame/checks.h"
#include "kroqw/resample.h"
#include "resample/bands.h"

using namespace kroqw;
using namespace kroqw::resample;

namespace {

// Halfway between b and c, by the weights -1, 9, 9, -1.
constexpr auto FourTaps = [](U8x16 a, U8x16 b, U8x16 c, U8x16 d) {
  // The inner sum reaches 510 and nine times that is 4590, so 16 signed bits suffice. The shift
  // can leave values from -32 to 287, and the narrowing comes after it for that reason. With 10,
  // 20, 40, 50 it gives (540 - 60 + 8) >> 4 = 30.
  const auto filter = [](I16x8 inner, I16x8 outer) { return (inner * Opaque(Splat<I16x8>(9)) - outer + 8) >> 4; };
  return Narrow<uint8_t>(filter(WidenLow(b) + WidenLow(c), WidenLow(a) + WidenLow(d)),
                         filter(WidenHigh(b) + WidenHigh(c), WidenHigh(a) + WidenHigh(d)));
};

KROQW_FLATTEN void InterpolateRows(auto src, auto dst, ImageSize region) {
  const ptrdiff_t last = region.height / 2 - 1;
  for (ptrdiff_t j = 0; j <= last; ++j) {
    // The clamp repeats the border rows: j = 0 reads rows 0, 0, 1, 2 and the last j reads last -
    // 1, last, last, last. The bottom row is therefore not a plain copy: 84 above 100 gives (1800
    // - 184 + 8) >> 4 = 101.
    const auto from =
        MakeArray<4>([&](int tap) { return ChromaRow(src, std::clamp<ptrdiff_t>(j - 1 + tap, 0, last)); });
    ConvertBand(src, dst, Band<2>{2 * j, 2 * j}, region.width, [&](auto at) {
      auto rows = LoadAll(from, at);
      // Source row j passes through unchanged as output row 2j, and only row 2j + 1 is filtered.
      return std::array{rows[1], BytewiseChroma(FourTaps, rows[0], rows[1], rows[2], rows[3])};
    });
  }
}

Status Interpolate(const auto& src, const auto& dst, ImageSize size) {
  if (const Status error = CheckArguments({.minimum = {2, 8}}, size, src, dst)) return error;
  const ImageSize region = InWholeBlocks(size, {2, 8});  // 8 rows by contract: the filter would do with 2
  // Both sides have a luma plane, so the bands write chroma alone and this copy is what fills
  // luma.
  CopyPlane8u(src.luma, dst.luma, region);
  InterpolateRows(src, dst, region);
  return StatusOk;
}

}  // namespace

Status kroiYCbCr420ToYCbCr422_Filter_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                              int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize) {
  return Interpolate(TwoPlanes<k420>(srcY, srcYStep, srcCbCr, srcCbCrStep), ThreePlanes<k422>(dst, dstStep), roiSize);
}

Status kroiYCbCr420ToYCbCr422_Filter_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize) {
  return Interpolate(ThreePlanes<k420>(src, srcStep), ThreePlanes<k422>(dst, dstStep), roiSize);
}

Status kroiYCrCb420ToYCbCr422_Filter_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize) {
  return Interpolate(ThreePlanes<k420, CrFirst>(src, srcStep), ThreePlanes<k422>(dst, dstStep), roiSize);
}
