// RGB to and from CIE XYZ.
#include "kroqw/models.h"
#include "models/linear/floats.h"
#include "models/linear/levels.h"
#include "models/linear/quads.h"
#include "models/xyz_matrices.h"

using namespace kroqw;
using namespace kroqw::models;
using namespace kroqw::models::linear;

namespace {

// Result k is the pixel weighed by row k, so the rows must stand in the order of the results and
// the columns in the order of the samples. F is a scalar or a vector of floats.
template <class F>
Pixel<F> Times(const Matrix& matrix, const Pixel<F>& pixel) {
  return MakeArray<3>([&](int k) { return Weigh(pixel, matrix[k]); });
}

// Z is the only result that a colour within range takes beyond it, and the only one that is limited.
struct RGBToXYZRow_32f {
  template <class F>
  Pixel<F> operator()(const Pixel<F>& rgb) const {
    const auto [x, y, z] = Times(RgbToXyzMatrix, rgb);
    // White (1, 1, 1) gives X 0.950456, Y 1 and Z 1.088754, which is cut to 1. X and Y pass as
    // computed, so inputs outside 0 to 1 can take them outside as well.
    return {x, y, Clamp(z, 0, 1)};
  }
};

struct RGBToXYZRow_16 {
  template <class F>
  auto operator()(const Pixel<F>& rgb) const {
    const auto [x, y, z] = Times(RgbToXyzMatrix, rgb);
    // Levels of zero or more need no lower limit, because every weight of this matrix is positive.
    return std::array{Truncate(x), Truncate(y), Truncate(Min(z, Splat<F>(kTopLevel)))};
  }
};

struct XYZToRGBRow_32f {
  auto operator()(const auto& xyz) const {
    const auto rgb = Times(XyzToRgbMatrix, xyz);
    // The inverse matrix has negative weights and weights above 1, so each channel can leave the
    // range at either end: X = 1 alone gives 3.240479, -0.969256 and 0.055648.
    return MakeArray<3>([&](int k) { return ClampKeepingNan(rgb[k]); });
  }
};

struct XYZToRGBRow_16 {
  auto operator()(const auto& xyz) const {
    const auto rgb = Times(XyzToRgbMatrix, xyz);
    // The limits come before the cut, because a float beyond the range of the integer has no
    // usable conversion.
    return MakeArray<3>([&](int k) { return Truncate(Clamp(rgb[k], 0, kTopLevel)); });
  }
};

// Each entry times 2^kBits, plus `bias`, cut toward zero.
template <class Weight, int kBits>
constexpr std::array<std::array<Weight, 3>, 3> FixedPoint(const Matrix& matrix, double bias) {
  return MakeArray<3>([&](int row) {
    // With 13 bits and a bias of 0.5, 3.240479 becomes 26546.5 and is cut to 26546, while -1.53715
    // becomes -12591.8 and is cut to -12591, where the nearest would be -12592.
    return MakeArray<3>([&](int k) { return static_cast<Weight>(double{matrix[row][k]} * (1 << kBits) + bias); });
  });
}

// The bias rounds positive weights to nearest, and leaves negative ones up to 1.5 too high.
template <const Matrix& kMatrix, int kBits>
struct BlockProduct {
  static constexpr auto kWeights = FixedPoint<int16_t, kBits>(kMatrix, 0.5);

  // Takes the pixels of whole blocks that are too few for a vector step. It must keep the weights
  // and the shift of the vector form, or results would depend on the column. The shift rounds
  // negative sums down, and the way saturates them to 0.
  Pixel<int32_t> operator()(const Pixel<int32_t>& pixel) const {
    return MakeArray<3>([&](int k) { return Weigh(pixel, kWeights[k]) >> kBits; });
  }

  Pixel<I32x4> operator()(U32x4 pixels) const {
    const auto sum = [](I16x8 pairs, int16_t a, int16_t b) {
      return MulAddPairs(pairs, I16x8{a, b, a, b, a, b, a, b});
    };
    return MakeArray<3>([&](int k) {
      const auto& w = kWeights[k];
      // The even bytes of a lane a b c x make the pair (a, c) and the odd ones (b, x). The weight
      // 0 drops x, which may be a fourth channel or a byte of the next pixel.
      return (sum(EvenBytes(pixels), w[0], w[2]) + sum(OddBytes(pixels), w[1], 0)) >> kBits;
    });
  }
};

template <const Matrix& kMatrix>
struct TailProduct : ScalarOnly {
  // With 16 fraction bits 3.240479 becomes 212368, which needs 32-bit weights. Without a bias the
  // results can be one lower than in a block: white gets Y from 13937 + 46868 + 4729 = 65534,
  // which makes 254, where the block weights add up to 32768 and make 255.
  static constexpr auto kWeights = FixedPoint<int32_t, 16>(kMatrix, 0);

  Pixel<int32_t> operator()(const Pixel<int32_t>& pixel) const {
    return MakeArray<3>([&](int k) { return Weigh(pixel, kWeights[k]) >> 16; });
  }
};

// Fifteen bits are the most that int16_t weights allow here: 0.950227 becomes 31137, and one more
// bit would take it past 32767.
template <int kBlock>
using RGBToXYZRow_8u = Split<WholeBlocks<kBlock>, BlockProduct<RgbToXyzMatrix, 15>, TailProduct<RgbToXyzMatrix>>;

// The largest weight becomes 26546, so a fourteenth bit would not fit.
template <int kBlock>
using XYZToRGBRow_8u = Split<WholeBlocks<kBlock>, BlockProduct<XyzToRgbMatrix, 13>, TailProduct<XyzToRgbMatrix>>;

}  // namespace

// The block length decides which columns go to TailProduct, and so it is part of the results. It
// is 8 for three channels and 4 for four.
Status kroiRGBToXYZ_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<BytesInQuads>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToXYZRow_8u<8>{});
}

// Rows of four-byte pixels select the VectorStep that loads whole pixels, with no gathering.
Status kroiRGBToXYZ_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<BytesInQuads>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToXYZRow_8u<4>{});
}

Status kroiRGBToXYZ_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToXYZRow_16{});
}

Status kroiRGBToXYZ_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToXYZRow_16{});
}

// The kernel knows nothing of the sample type, so what sets signed samples apart is left to
// InLevels.
Status kroiRGBToXYZ_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToXYZRow_16{});
}

Status kroiRGBToXYZ_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToXYZRow_16{});
}

Status kroiRGBToXYZ_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<AsStored>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToXYZRow_32f{});
}

Status kroiRGBToXYZ_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<AsStored>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToXYZRow_32f{});
}

// The kernel sets no limits and relies on the way to saturate: in a block, X = 255 alone gives R
// 826 and G -248, stored as 255 and 0.
Status kroiXYZToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<BytesInQuads>(C3(src, srcStep), C3(dst, dstStep), roiSize, XYZToRGBRow_8u<8>{});
}

Status kroiXYZToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Walk<BytesInQuads>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, XYZToRGBRow_8u<4>{});
}

Status kroiXYZToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(C3(src, srcStep), C3(dst, dstStep), roiSize, XYZToRGBRow_16{});
}

Status kroiXYZToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, XYZToRGBRow_16{});
}

Status kroiXYZToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(C3(src, srcStep), C3(dst, dstStep), roiSize, XYZToRGBRow_16{});
}

Status kroiXYZToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InLevels>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, XYZToRGBRow_16{});
}

Status kroiXYZToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<AsStored>(C3(src, srcStep), C3(dst, dstStep), roiSize, XYZToRGBRow_32f{});
}

Status kroiXYZToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<AsStored>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, XYZToRGBRow_32f{});
}
