// BT.601 YCbCr 4:1:1 to BGR.
#include "decode/arithmetic.h"
#include "decode/driver.h"
#include "decode/weights.h"
#include "kroqw/decode.h"

using namespace kroqw;
using namespace kroqw::decode;

namespace {

// A 4:1:1 chroma row seen as 4:2:2. Columns after the last whole group of four take its sample.
struct RepeatedChromaRow {
  PlanarChromaRow<const uint8_t> row;
  // Index of the last chroma sample with a whole group of four columns.
  ptrdiff_t lastSample;

  // k counts pairs of columns. At width 11 lastSample is 1, so pairs 2 and 3 take sample 1, and
  // pairs 4 and 5 repeat it.
  Chroma<int32_t> Get(ptrdiff_t k) const { return row.Get(Min(k / 2, lastSample)); }

  // Doubles four samples to c0 c0 c1 c1 and so on, one a pair. Unlike Get it does not clamp, so
  // four samples must exist from k / 2 on, and k must be even or the doubles fall out of step with
  // the pairs.
  Chroma<I16x8> Load(ptrdiff_t k) const {
    const auto doubled = [&](const uint8_t* samples) {
      const auto four = LoadLow<U8x16, 4>(samples + (k >> 1));
      return WidenLow(InterleaveLow(four, four));
    };
    return {doubled(row.cb), doubled(row.cr)};
  }
};

struct Planar411 : PlanarLumaChroma<const uint8_t, k411, OddColumn::Complete> {
  ptrdiff_t width;

  // Chroma rows use luma's y, as 4:1:1 is subsampled only along the row.
  PlanarBand<const uint8_t, kRows, RepeatedChromaRow, OddColumn::Complete> Band(ptrdiff_t y) const {
    return {{luma.Row(y)}, {{chroma.cb.Row(y), chroma.cr.Row(y)}, width / 4 - 1}};
  }
};

Planar411 Planar411Of(const uint8_t* const src[3], const int srcStep[3], ptrdiff_t width) {
  return {ThreePlanes<k411, CbFirst, OddColumn::Complete>(src, srcStep), width};
}

// Three pixels left over count as a block; one or two do not.
constexpr ptrdiff_t BlocksOf4Or3(ptrdiff_t width) { return width % 4 == 3 ? width : WholeBlocks<4>(width); }

using Arithmetic = Split<BlocksOf4Or3, Q13<Bt601VectorWeightsB, GreenByAddition>, RoundedQ16<Bt601InverseVariant411>>;

// Below width 4 lastSample would be -1, and Get would read before the row. Decode checks this
// before it walks.
constexpr Checks kWholeGroup = {.minimum = {4, 1}};

}  // namespace

Status kroiYCbCr411ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                  ImageSize roiSize) {
  // Width 7 takes the 13-bit weights throughout; at width 6, columns 4 and 5 take the 16-bit ones.
  return Decode<Arithmetic>(Planar411Of(src, srcStep, roiSize.width), C3<Bgr>(dst, dstStep), roiSize, kWholeGroup);
}

Status kroiYCbCr411ToBGR_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                                  ImageSize roiSize, uint8_t alphaValue) {
  return Decode<Arithmetic>(Planar411Of(src, srcStep, roiSize.width), C4<Bgr>(dst, dstStep, alphaValue), roiSize,
                            kWholeGroup);
}
