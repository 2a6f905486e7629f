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
  // Multiplying by one and adding neighbours widens to 32 bits. Narrowing again loses nothing,
  // because a sum of four samples is at most 4 * 255 = 1020.
  const auto ones = Splat<I16x8>(1);
  return Narrow<int16_t>(MulAddPairs(low, ones), MulAddPairs(high, ones));
}

// A group is four columns of a row; the columns after the last whole group are left out.
struct Groups411 {
  // Eight chroma lanes need 32 pixels at four columns each, hence two loads of sixteen.
  static constexpr ptrdiff_t kColumns = 4, kVectorColumns = 2 * kPairBlock;

  void Vector(Arithmetic, const auto& from, const auto& to, ptrdiff_t x) const {
    // Each half stores its own luma at once and hands back only the sums of columns 0 and 1, 2 and
    // 3, and so on, in eight lanes per channel.
    const auto pairSums = MakeArray<2>([&](int half) {
      const auto pairs = from[0].LoadPairs(x + half * kPairBlock);
      StoreSamplePairs(to.luma[0] + x + half * kPairBlock, {Arithmetic::Luma(pairs.even), Arithmetic::Luma(pairs.odd)});
      return MakeArray<3>([&](int k) { return pairs.even[k] + pairs.odd[k]; });
    });
    // Folding neighbouring pair sums gives columns 0 to 3 in the first lane, 4 to 7 in the second.
    // The first half must come first, or the chroma samples would land out of order.
    const auto sum = MakeArray<3>([&](int k) { return SumNeighbours(pairSums[0][k], pairSums[1][k]); });
    to.chroma.Store(x / 4, Arithmetic::ChromaOf<4>(sum));
  }

  // Does for one group what Vector does for eight, so a change to the sums or the arithmetic
  // belongs in both.
  void Scalar(Arithmetic, const auto& from, const auto& to, ptrdiff_t x) const {
    Pixel<int32_t> sum{};
    for (ptrdiff_t column = x; column < x + 4; ++column) {
      const auto rgb = Widened(from[0].Get(column));
      to.luma[0][column] = ClampToByte(Arithmetic::Luma(rgb));
      Repeat<3>([&](int k) { sum[k] += rgb[k]; });
    }
    // ChromaOf<4> takes the sum of four pixels, not their mean; dividing beforehand would scale
    // the chroma down twice.
    to.chroma.Put(x / 4, Arithmetic::ChromaOf<4>(sum));
  }
};

Status Encode411(const auto& src, const PlanarLumaChroma<uint8_t, k411>& dst, ImageSize size) {
  if (const Status error = CheckArguments({.minimum = {4, 1}}, size, src, dst)) return error;
  WalkBands<Arithmetic>(src, dst, ExtentOf(dst, size), Groups411{});
  // The status is decided after the walk, so the whole groups have been written even when
  // StatusOddSize comes back. At width 10, columns 0 to 7 are converted with two chroma samples,
  // and columns 8 and 9 are left out.
  return size.width % 4 == 0 ? StatusOk : StatusOddSize;
}

}  // namespace

Status kroiBGRToYCbCr411_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                  ImageSize roiSize) {
  return Encode411(C3<Bgr>(src, srcStep), ThreePlanes<k411>(dst, dstStep), roiSize);
}

Status kroiBGRToYCbCr411_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                                   ImageSize roiSize) {
  return Encode411(AC4<Bgr>(src, srcStep), ThreePlanes<k411>(dst, dstStep), roiSize);
}
