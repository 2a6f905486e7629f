// Between 4:2:2 and 4:2:0 within each field of an interlaced frame. The rows of a field lie two apart, in chroma too.
#include "frame/checks.h"
#include "kroqw/resample.h"
#include "resample/averages.h"
#include "resample/bands.h"

using namespace kroqw;
using namespace kroqw::resample;

namespace {

// (3 near + far + 2) >> 2
constexpr auto ThreeQuarters = [](U8x16 near, U8x16 far) { return AverageUp(near, AverageDown(near, far)); };

// (5 near + 3 far + 4) >> 3
constexpr auto FiveEighths = [](U8x16 near, U8x16 far) {
  return AverageUp(near, AverageDown(far, AverageDown(near, far)));
};

// (7 near + far + 4) >> 3
constexpr auto SevenEighths = [](U8x16 near, U8x16 far) {
  return AverageUp(near, AverageDown(near, AverageDown(near, far)));
};

using FieldRowPair = Band<2, 2>;

// A field's chroma lies nearer to its upper row in the even field, and to its lower row in the odd field.
KROQW_FLATTEN void ReduceFields(auto src, auto dst, ImageSize region) {
  for (ptrdiff_t y = 0; y < region.height; y += 4) {
    Repeat<2>([&](auto field) {
      const auto from = ChromaRows<2, 2>(src, y + field);
      ConvertBand(src, dst, FieldRowPair{y + field, y / 2 + field}, region.width, [&](auto at) {
        return std::array{BytewiseChroma(ThreeQuarters, from[field].Load(at), from[1 - field].Load(at))};
      });
    });
  }
}

KROQW_FLATTEN void EnlargeFields(auto src, auto dst, ImageSize region) {
  // The first and the last row of each field have chroma on one side only.
  const auto copyTwoRows = [&](ptrdiff_t y, ptrdiff_t j) {
    const auto from = ChromaRows<2>(src, j);
    ConvertBand(src, dst, Band<2>{y, y}, region.width, [&](auto at) { return LoadAll(from, at); });
  };
  // Rows y and y + 2 lie between chroma rows j and j + 2.
  const auto blendTwoRows = [&](ptrdiff_t y, ptrdiff_t j, auto blendUpper, auto blendLower) {
    const auto from = ChromaRows<2, 2>(src, j);
    ConvertBand(src, dst, FieldRowPair{y, y}, region.width, [&](auto at) {
      auto rows = LoadAll(from, at);
      return std::array{BytewiseChroma(blendUpper, rows[0], rows[1]), BytewiseChroma(blendLower, rows[1], rows[0])};
    });
  };

  const ptrdiff_t lastPair = region.height / 2 - 2;
  copyTwoRows(0, 0);
  for (ptrdiff_t j = 0; j < lastPair; j += 2) {
    blendTwoRows(2 * j + 2, j, FiveEighths, SevenEighths);
    blendTwoRows(2 * j + 3, j + 1, SevenEighths, FiveEighths);
  }
  copyTwoRows(region.height - 2, lastPair);
}

template <class Src, class Dst>
Status ResampleFields(const Src& src, const Dst& dst, ImageSize size) {
  if (const Status error = CheckArguments({.minimum = {2, 4}}, size, src, dst)) return error;
  const ImageSize region = InWholeBlocks(size, {2, 4});
  if constexpr (kCopiesLumaPlane<Src, Dst>) CopyPlane8u(src.luma, dst.luma, region);
  if constexpr (Dst::kSampling == k420) {
    ReduceFields(src, dst, region);
  } else {
    EnlargeFields(src, dst, region);
  }
  return region.width == size.width && region.height == size.height ? StatusOk : StatusOddSize;
}

}  // namespace

Status kroiYCbCr420ToCbYCr422_Interlace_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                                                 int dstStep, ImageSize roiSize) {
  return ResampleFields(ThreePlanes<k420>(src, srcStep), OnePlane<CbYCrY>(dst, dstStep), roiSize);
}

Status kroiYCbCr420To422_Interlace_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                          const int dstStep[3], ImageSize roiSize) {
  return ResampleFields(ThreePlanes<k420>(src, srcStep), ThreePlanes<k422>(dst, dstStep), roiSize);
}

Status kroiCbYCr422ToYCbCr420_Interlace_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                                 const int dstStep[3], ImageSize roiSize) {
  return ResampleFields(OnePlane<CbYCrY>(src, srcStep), ThreePlanes<k420>(dst, dstStep), roiSize);
}

Status kroiYCbCr422To420_Interlace_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                          const int dstStep[3], ImageSize roiSize) {
  return ResampleFields(ThreePlanes<k422>(src, srcStep), ThreePlanes<k420>(dst, dstStep), roiSize);
}
