// The arithmetics of PhotoYCC. With Y' the weighted sum of DefaultGrayWeights and 1 for full intensity,
//
//   Y = 0.7132668 Y'      C1 = 0.4368627 (B - Y') + 156/255      C2 = 0.5319216 (R - Y') + 137/255
//
// and back, with c1 = 2.2179 (C1 - 156/255) and c2 = 1.8215 (C2 - 137/255),
//
//   R = 1.3584 Y + c2     G = 1.3584 Y - 0.194 c1 - 0.509 c2     B = 1.3584 Y + c1
#pragma once

#include "models/linear/floats.h"
#include "models/linear/levels.h"

namespace kroqw::models::linear::photo_ycc {

inline constexpr float kToY = 0.7132668f, kToC1 = 0.4368627f, kToC2 = 0.5319216f;
inline constexpr float kFromY = 1.3584f, kFromC1 = 2.2179f, kFromC2 = 1.8215f;
inline constexpr float kGreenFromC1 = -0.194f, kGreenFromC2 = -0.509f;

// The chroma of greys, in bytes and in levels.
inline constexpr int16_t kC1Byte = 156, kC2Byte = 137;
inline constexpr float kC1Level = kC1Byte * 257, kC2Level = kC2Byte * 257;

// What the 16-bit tails add before they truncate.
inline constexpr float kNearlyHalf = 0.49999f, kC1LevelAndHalf = kC1Level + 0.5f, kC2LevelAndHalf = kC2Level + 0.5f;

// ---- From RGB. No integer result can leave its range. ----

template <class F>
inline Pixel<F> Forward(const Pixel<F>& rgb, float c1Offset, float c2Offset, float toC2 = kToC2) {
  const F luma = Weigh(rgb, DefaultGrayWeights);
  return {luma * kToY, (rgb[2] - luma) * kToC1 + c1Offset, (rgb[0] - luma) * toC2 + c2Offset};
}

struct RGBToYCCRow_32f {
  // This form alone has the C2 scale to five digits.
  auto operator()(const auto& rgb) const { return Forward(rgb, 0.6117647f, 0.5372549f, 0.53192f); }
};

struct LevelsToYccBlock {
  auto operator()(const auto& rgb) const {
    const auto [y, c1, c2] = Forward(rgb, kC1Level, kC2Level);
    return std::array{Round(y), Round(c1), Round(c2)};
  }
};

struct SignedToYccTail : ScalarOnly {
  Pixel<int32_t> operator()(const Pixel<float>& rgb) const {
    const auto [y, c1, c2] = Forward(rgb, kC1LevelAndHalf, kC2LevelAndHalf);
    return {Truncate(y + kNearlyHalf), Truncate(c1), Truncate(c2)};
  }
};

// The scales are folded into the weights.
struct UnsignedToYccTail : ScalarOnly {
  Pixel<int32_t> operator()(const Pixel<float>& rgb) const {
    const auto sum = [&](float r, float g, float b, float offset) {
      return Truncate((rgb[0] * r + offset) + (rgb[2] * b + rgb[1] * g));
    };
    return {sum(0.213267f, 0.418688f, 0.0813124f, kNearlyHalf), sum(-0.130621f, -0.256437f, 0.387058f, kC1LevelAndHalf),
            sum(0.372876f, -0.312237f, -0.0606389f, kC2LevelAndHalf)};
  }
};

// `weight` with so many fractional bits, cut toward zero.
consteval int32_t Fixed(double weight, int bits) { return static_cast<int32_t>(weight * (1 << bits)); }

inline constexpr std::array<int32_t, 3> kLumaQ14 = {Fixed(0.299, 14), Fixed(0.587, 14), Fixed(0.114, 14)};

// From Y', B - Y' and R - Y' with 4 + kExtraBits fractional bits.
template <int kExtraBits, class L>
inline Pixel<L> ScaleToBytes(L luma, L blueLessLuma, L redLessLuma) {
  return {MulHigh(luma, Fixed(kToY, 12)) >> kExtraBits,
          (MulHigh(blueLessLuma, Fixed(kToC1, 12)) >> kExtraBits) + kC1Byte,
          (MulHigh(redLessLuma, Fixed(kToC2, 12)) >> kExtraBits) + kC2Byte};
}

// Each luma product is cut to 6 fractional bits.
struct BytesToYccBlock {
  template <class L>
  Pixel<L> operator()(const Pixel<L>& rgb) const {
    const L r = rgb[0] << 6, g = rgb[1] << 7, b = rgb[2] << 6;  // four times the green weight would not fit
    const L luma = MulHigh(r, 4 * kLumaQ14[0]) + MulHigh(g, 2 * kLumaQ14[1]) + MulHigh(b, 4 * kLumaQ14[2]);
    return ScaleToBytes<2>(luma, b - luma, r - luma);
  }
};

struct BytesToYccTail : ScalarOnly {
  Pixel<int32_t> operator()(const Pixel<int32_t>& rgb) const {
    const int32_t luma = Weigh(rgb, kLumaQ14);
    return ScaleToBytes<0>(luma >> 10, ((rgb[2] << 14) - luma) >> 10, ((rgb[0] << 14) - luma) >> 10);
  }
};

template <int kBlock>
using RGBToYCCRow_8u = Split<WholeBlocks<kBlock>, BytesToYccBlock, BytesToYccTail>;
using RGBToYCCRow_16u = Split<WholeBlocks<4>, LevelsToYccBlock, UnsignedToYccTail>;
using RGBToYCCRow_16s = Split<WholeBlocks<4>, LevelsToYccBlock, SignedToYccTail>;

// ---- To RGB ----

// From the scaled Y, c1 and c2.
template <class F>
inline Pixel<F> Inverse(const Pixel<F>& scaled) {
  const auto [y, c1, c2] = scaled;
  return {y + c2, (c1 * kGreenFromC1 + y) + c2 * kGreenFromC2, y + c1};
}

template <class F>
inline Pixel<F> ScaleLevels(const Pixel<F>& ycc) {
  return {ycc[0] * kFromY, (ycc[1] - kC1Level) * kFromC1, (ycc[2] - kC2Level) * kFromC2};
}

template <class F>
inline auto TruncateToLevels(const Pixel<F>& rgb) {
  return MakeArray<3>([&](int k) { return Truncate(Clamp(rgb[k], 0, kTopLevel)); });
}

struct YCCToRGBRow_32f {
  template <class F>
  Pixel<F> operator()(const Pixel<F>& ycc) const {
    constexpr float kC1Offset = -1.356833f, kC2Offset = -0.9786098f;  // the scales times -156/255 and -137/255
    const auto rgb = Inverse<F>({ycc[0] * kFromY, ycc[1] * kFromC1 + kC1Offset, ycc[2] * kFromC2 + kC2Offset});
    return MakeArray<3>([&](int k) { return ClampKeepingNan(rgb[k]); });
  }
};

struct UnsignedFromYccBlock {
  auto operator()(const auto& ycc) const {
    const auto rgb = Inverse(ScaleLevels(ycc));
    return MakeArray<3>([&](int k) { return Round(Clamp(rgb[k], 0, kTopLevel)); });
  }
};

struct UnsignedFromYccTail : ScalarOnly {
  Pixel<int32_t> operator()(const Pixel<float>& ycc) const {
    constexpr float kGreen1 = -0.4302726f, kGreen2 = -0.92714345f;  // the green weights times the scales
    const float y = ycc[0] * kFromY + kNearlyHalf, d1 = ycc[1] - kC1Level, d2 = ycc[2] - kC2Level;
    return TruncateToLevels<float>({y + d2 * kFromC2, (d1 * kGreen1 + y) + d2 * kGreen2, y + d1 * kFromC1});
  }
};

// Truncates in every column. Its green subtracts, which differs from Inverse when the caller rounds up or down.
struct YCCToRGBRow_16s {
  template <class F>
  auto operator()(const Pixel<F>& ycc) const {
    const auto [y, c1, c2] = ScaleLevels(ycc);
    return TruncateToLevels<F>({y + c2, (y - c1 * -kGreenFromC1) - c2 * -kGreenFromC2, y + c1});
  }
};

// Y, c1 and c2 have 4 fractional bits, and the terms of green 3.
struct BytesFromYccBlock {
  template <class L>
  Pixel<L> operator()(const Pixel<L>& ycc) const {
    const L y = MulHigh(ycc[0] << 7, 2 * 5563);  // 1.3584 with 12 fractional bits, one less than in the tail
    const L c1 = MulHigh((ycc[1] - kC1Byte) << 7, 2 * Fixed(kFromC1, 12));
    const L c2 = MulHigh((ycc[2] - kC2Byte) << 7, Fixed(kFromC2, 13));
    const L green = (y >> 1) + MulHigh(c1, -6357) + MulHigh(c2, -16679);  // -0.194 and -0.509 with 15
    return {(y + c2) >> 4, green >> 3, (y + c1) >> 4};
  }
};

// Y, c1 and c2 have 12 fractional bits, and the terms of green 16.
struct BytesFromYccTail : ScalarOnly {
  Pixel<int32_t> operator()(const Pixel<int32_t>& ycc) const {
    const int32_t y = ycc[0] * Fixed(kFromY, 12);
    const int32_t c1 = (ycc[1] - kC1Byte) * Fixed(kFromC1, 12), c2 = (ycc[2] - kC2Byte) * Fixed(kFromC2, 12);
    const int32_t green = (y << 4) + (c1 >> 8) * Fixed(kGreenFromC1, 12) + (c2 >> 8) * Fixed(kGreenFromC2, 12);
    return {(y + c2) >> 12, green >> 16, (y + c1) >> 12};
  }
};

template <int kBlock>
using YCCToRGBRow_8u = Split<WholeBlocks<kBlock>, BytesFromYccBlock, BytesFromYccTail>;
using YCCToRGBRow_16u = Split<WholeBlocks<4>, UnsignedFromYccBlock, UnsignedFromYccTail>;

}  // namespace kroqw::models::linear::photo_ycc
