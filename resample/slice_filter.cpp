// Semi-planar 4:2:0 smoothed vertically, as a whole or in slices.
//
// The work goes in pairs of rows. A pair needs the rows below it, so a slice that does not end the image leaves its
// last pair to the next slice, for which that is pair -1.
#include "frame/checks.h"
#include "kroqw/resample.h"
#include "resample/averages.h"
#include "resample/bands.h"

using namespace kroqw;
using namespace kroqw::resample;

namespace {

using Source = SemiPlanarLumaChroma<const uint8_t, k420, CbFirst>;

// What is added to the truncated results of a pair: 0, or 1 with saturation. These are biases of a whole unit (4 before
// a shift by 2, and 2 before a shift by 1), not roundings, and their uneven pattern is part of the result.
struct Lifts {
  uint8_t upperLuma, lowerLuma, chroma;
};

using LiftRule = Lifts (*)(SlicePosition position, bool startsImage, bool endsImage);

constexpr Lifts PlanarLifts(SlicePosition position, bool startsImage, bool endsImage) {
  if (position != SliceWhole) return {0, 0, 0};
  return {1, 1, !(startsImage && endsImage)};
}

constexpr Lifts PackedLifts(SlicePosition position, bool startsImage, bool endsImage) {
  if (position == SliceWhole) return {1, 1, startsImage != endsImage};
  if (startsImage) return {1, 0, 1};
  return endsImage ? Lifts{0, 0, 0} : Lifts{1, 1, 1};
}

// (above + 2 own + below) >> 2, lifted.
auto SmoothLuma(const auto& above, const auto& own, const auto& below, U8x16 lift) {
  const auto smooth = [&](U8x16 a, U8x16 b, U8x16 c) { return AddSaturated(AverageDown(b, AverageDown(a, c)), lift); };
  return Bytewise(smooth, above, own, below);
}

// At the image's edge a luma row is its own neighbour, and the last chroma row takes the mean of the pair before it.
void SmoothPair(const Source& src, const auto& dst, ptrdiff_t pair, ptrdiff_t width, bool startsImage, bool endsImage,
                Lifts lifts) {
  const ptrdiff_t y = 2 * pair;
  const std::array luma = {LumaRow(src, startsImage ? y : y - 1), LumaRow(src, y), LumaRow(src, y + 1),
                           LumaRow(src, endsImage ? y + 1 : y + 2)};
  const std::array chroma = {ChromaRow(src, endsImage && !startsImage ? pair - 1 : pair),
                             ChromaRow(src, endsImage ? pair : pair + 1)};
  const U8x16 upperLift = Splat<U8x16>(lifts.upperLuma), lowerLift = Splat<U8x16>(lifts.lowerLuma);
  const U8x16 chromaLift = Splat<U8x16>(lifts.chroma);

  const auto makeLuma = [&](auto at) {
    auto rows = LoadAll(luma, at);
    return std::array{SmoothLuma(rows[0], rows[1], rows[2], upperLift),
                      SmoothLuma(rows[1], rows[2], rows[3], lowerLift)};
  };
  const auto makeChroma = [&](auto at) {
    auto mean = BytewiseChroma([&](U8x16 a, U8x16 b) { return AddSaturated(AverageDown(a, b), chromaLift); },
                               chroma[0].Load(at), chroma[1].Load(at));
    return std::array{mean, mean};  // a 4:2:0 destination takes the first
  };
  WriteBand<2>(dst, Band<2>{y, pair}, width, makeLuma, makeChroma);
}

template <LiftRule kLifts, class Dst>
KROQW_FLATTEN void SmoothSlice(Source src, Dst dst, ImageSize region, SlicePosition position) {
  const bool hasTop = position & SliceTop, hasBottom = position & SliceBottom;
  const ptrdiff_t pairs = region.height / 2;
  ptrdiff_t end = hasBottom ? pairs : pairs - 1;

  // A top slice of two rows would have nothing to do. Packed, it does its pair regardless; planar, its first luma row.
  if (position == SliceTop && pairs == 1) {
    if constexpr (Dst::kPacked) {
      end = 1;
    } else {
      ForEachBlock<kVectorBytes, 2>(0, region.width, [&](auto at) {
        auto rows = LoadAll(LumaRows<2>(src, 0), at);
        LumaRow(dst, 0).Store(at, SmoothLuma(rows[0], rows[0], rows[1], U8x16{}));
      });
    }
  }

  for (ptrdiff_t pair = hasTop ? 0 : -1; pair < end; ++pair) {
    const bool startsImage = hasTop && pair == 0, endsImage = hasBottom && pair == pairs - 1;
    SmoothPair(src, dst, pair, region.width, startsImage, endsImage, kLifts(position, startsImage, endsImage));
  }
}

template <LiftRule kLifts>
Status Smooth(const Source& src, const auto& dst, ImageSize size, SlicePosition position) {
  if (const Status error = CheckArguments({.minimum = {2, 2}}, size, src, dst)) return error;
  if ((position & SliceWhole) == SliceWhole) {
    position = SliceWhole;
  } else if (position != SliceTop && position != SliceMiddle && position != SliceBottom) {
    return StatusBadArgument;
  }
  SmoothSlice<kLifts>(src, dst, InWholeBlocks(size, k420), position);
  return StatusOk;
}

}  // namespace

Status kroiYCbCr420ToYCbCr422_Filter_8u_P2C2R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                              int srcCbCrStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                              SlicePosition slicePosition) {
  return Smooth<PackedLifts>(TwoPlanes<k420>(srcY, srcYStep, srcCbCr, srcCbCrStep), OnePlane<YCbYCr>(dst, dstStep),
                             roiSize, slicePosition);
}

Status kroiYCbCr420ToYCrCb420_Filter_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                              int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize, SlicePosition slicePosition) {
  const auto from = TwoPlanes<k420>(srcY, srcYStep, srcCbCr, srcCbCrStep);
  const auto to = ThreePlanes<k420, CrFirst>(dst, dstStep);
  // An empty region is reported before a null plane, and one that is merely too small after it.
  if (const Status error = CheckArguments({PlanesLast}, roiSize, from, to)) return error;
  return Smooth<PlanarLifts>(from, to, roiSize, slicePosition);
}
