// BGR to BT.601 YCbCr 4:1:1.
#include "encode/bt601.h"
#include "encode/driver.h"
#include "kroqw/encode.h"

using namespace kroqw;
using namespace kroqw::encode;

namespace {

using Arithmetic = Bt601PlusEighth;

// The sums of neighbouring lanes: four from `low`, then four from `high`.
I16x8 SumNeighbours(I16x8 low, I16x8 high) {
  const auto ones = Splat<I16x8>(1);
  return Narrow<int16_t>(MulAddPairs(low, ones), MulAddPairs(high, ones));
}

template <class Src>
KROQW_FLATTEN Status Encode411(Src src, const Planes<uint8_t, 3> dst, ImageSize size) {
  if (const Status error = CheckArguments({.minimum = {4, 1}}, size, src, dst)) return error;
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    const auto from = src.Row(y);
    uint8_t* luma = dst[0].Row(y);
    const PlanarChromaRow<uint8_t> chroma = {dst[1].Row(y), dst[2].Row(y)};
    const auto vectorStep = [&](ptrdiff_t x) {
      const auto pairSums = MakeArray<2>([&](int half) {
        const auto pairs = from.LoadPairs(x + half * kPairBlock);
        StoreSamplePairs(luma + x + half * kPairBlock, {Arithmetic::Luma(pairs.even), Arithmetic::Luma(pairs.odd)});
        return MakeArray<3>([&](int k) { return pairs.even[k] + pairs.odd[k]; });
      });
      const auto sum = MakeArray<3>([&](int k) { return SumNeighbours(pairSums[0][k], pairSums[1][k]); });
      chroma.Store(x / 4, Arithmetic::ChromaOf<4>(sum));
    };
    const auto scalarStep = [&](ptrdiff_t x) {
      Pixel<int32_t> sum{};
      for (ptrdiff_t column = x; column < x + 4; ++column) {
        const auto rgb = Widened(from.Get(column));
        luma[column] = ClampToByte(Arithmetic::Luma(rgb));
        Repeat<3>([&](int k) { sum[k] += rgb[k]; });
      }
      chroma.Put(x / 4, Arithmetic::ChromaOf<4>(sum));
    };
    ForEachColumn<2 * kPairBlock, 4>(0, size.width, vectorStep, scalarStep);
  }
  return size.width % 4 == 0 ? StatusOk : StatusOddSize;
}

}  // namespace

Status kroiBGRToYCbCr411_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                  ImageSize roiSize) {
  return Encode411(C3<Bgr>(src, srcStep), {dst, dstStep}, roiSize);
}

Status kroiBGRToYCbCr411_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                   ImageSize roiSize) {
  return Encode411(AC4<Bgr>(src, srcStep), {dst, dstStep}, roiSize);
}
