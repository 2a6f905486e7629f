// HLS to RGB and BGR.
//
// Each channel follows one trapezoid around the circle of hues, red 120 degrees ahead of green and blue 120 behind:
// from m1 it rises until 60 degrees, stays at m2 until 180, falls until 240, and then stays at m1.
#include "kroqw/models.h"
#include "models/hue/hexagon.h"
#include "models/hue/samples.h"

using namespace kroqw;
using namespace kroqw::models;
using namespace kroqw::models::hue;

namespace {

template <class F>
struct Trapezoid {
  F m1, m2;

  Trapezoid(F lightness, F top) : m1((lightness + lightness) - top), m2(top) {}

  // `height` runs from 0 to 1.
  F OnSlope(F height) const { return height * (m2 - m1) + m1; }

  // `height` is used only if `degrees` is on a slope.
  F At(F degrees, F height) const {
    return Select(Both(degrees >= 60.0f, degrees < 180.0f), m2, Select(degrees < 240.0f, OnSlope(height), m1));
  }
};

template <class T, class F>
F TopOf(F l, F s) {
  const F dark = l * s + l, light = (s + l) - l * s;
  // The lower one is the right one, but only with 8 bits do they always lie further apart than rounding moves them.
  return sizeof(T) == 1 ? Min(dark, light) : Select(l <= 0.5f, dark, light);
}

// The last hue before a sector. Where a level falls on the boundary, the error of kDegreesPerLevel decides its side, so
// that no rounding mode can carry it across.
template <class T, int kSector>
constexpr int kLastHueBefore = static_cast<int>(60.0 * kSector / kDegreesPerLevel<T>);

// The mask of the hues in a sector and beyond.
template <class T, int kSector, class L>
L FromSector(L hue) {
  if constexpr (Scalar<L>) {
    return Mask<L>(hue > kLastHueBefore<T, kSector>);
  } else {
    using Signed = Vec<std::make_signed_t<T>>;  // there is no unsigned comparison
    constexpr T kSign = kFullScale<T> / 2 + 1;
    return Mask<L>(As<Signed>(hue ^ kSign) > Opaque(Splat<Signed>(kLastHueBefore<T, kSector> - kSign)));
  }
}

// R, G and B of integer samples. Just one channel is on a slope, so only that slope is computed.
template <class T, class L>
Pixel<L> LevelsOf(const Pixel<L>& hls, auto toLevel) {
  L hue = hls[0];
  if constexpr (kLastHueBefore<T, 6> < kFullScale<T>) hue = Select(hue == kFullScale<T>, L{}, hue);
  const L from1 = FromSector<T, 1>(hue), from3 = FromSector<T, 3>(hue), from5 = FromSector<T, 5>(hue);
  const Sector<L> sector = {
      .oneToFour = from1 ^ from5, .twoOrThree = FromSector<T, 2>(hue) ^ FromSector<T, 4>(hue), .fromThree = from3};

  // The foot of the slope is at the nearest primary. Red's lead is added to both the hue and the foot, where it would
  // cancel but for its rounding; blue's lag is exact. Angles are halved so that they fit a byte.
  constexpr T kThird = 120 / 2;
  constexpr float kHalfScale = kDegreesPerLevel<T> / 2, kSlope = 2 * kSectorsPerDegree;
  const L redLead = (sector.oneToFour ^ sector.twoOrThree) & kThird;
  const L primary = (from1 & kThird) + (from3 & kThird) + (from5 & kThird);

  const auto [high, between, low] = InQuads<L>(
      [&](auto h, auto l, auto s, auto lead, auto foot) {
        const auto lightness = ToFloat(l) * kFractionPerLevel<T>;
        const Trapezoid trapezoid(lightness, TopOf<T>(lightness, ToFloat(s) * kFractionPerLevel<T>));
        const auto height = Abs((ToFloat(h) * kHalfScale + ToFloat(lead)) - ToFloat(foot)) * kSlope;
        return std::array{toLevel(trapezoid.m2), toLevel(trapezoid.OnSlope(height)), toLevel(trapezoid.m1)};
      },
      hue, hls[1], hls[2], redLead, primary + redLead);
  return sector.Arrange(high, between, low);
}

struct TruncatedBytes {
  template <class L>
  Pixel<L> operator()(const Pixel<L>& hls) const {
    return LevelsOf<uint8_t>(hls, [](auto v) { return Truncate(v * 255.0f); });
  }
};

// Truncated to 15 bits, so every result is even.
struct EvenWords {
  template <class L>
  Pixel<L> operator()(const Pixel<L>& hls) const {
    const auto [r, g, b] = LevelsOf<uint16_t>(hls, [](auto v) { return Truncate(v * 32767.5f); });
    return {r + r, g + g, b + b};
  }
};

struct RoundedWords {
  template <class L>
  Pixel<L> operator()(const Pixel<L>& hls) const {
    return LevelsOf<uint16_t>(hls, [](auto v) { return Round(v * 65535.0f); });
  }
};

// A float hue may have any value, so each channel finds its own place on the trapezoid.
struct FloatBlocks {
  template <class F>
  Pixel<F> operator()(const Pixel<F>& hls) const {
    const F h = hls[0] * 360.0f, l = hls[1], s = hls[2];
    const Trapezoid trapezoid(l, TopOf<float>(l, s));
    const auto channel = [&](F degrees) {
      return Select(s == 0.0f, l, trapezoid.At(degrees, Min(240.0f - degrees, degrees) * kSectorsPerDegree));
    };
    const F red = h + 120.0f, blue = h - 120.0f;
    return {channel(red - Select(red > 360.0f, Splat<F>(360), F{})), channel(h),
            channel(blue + Select(blue < 0.0f, Splat<F>(360), F{}))};
  }
};

// The last columns of float and signed rows fold their constants, and so round differently from the blocks.
template <class T>
Pixel<float> FoldedFractionsOf(float hue, float l, float s) {
  constexpr float kDegreesPerUnit = std::is_integral_v<T> ? kDegreesPerLevel<uint16_t> : 360;
  constexpr float kSectorsPerUnit = kDegreesPerUnit * kSectorsPerDegree;
  const Trapezoid trapezoid(l, l <= 0.5f ? (s + 1) * l : (s + l) - l * s);
  const auto channel = [&](float degrees, float units, float sectorsPerUnit) {
    return trapezoid.At(degrees, degrees < 60 ? units * sectorsPerUnit : units * -sectorsPerUnit + 4);
  };
  const float h = hue * kDegreesPerUnit;
  const float red = h + 120 > 360 ? h - 240 : h + 120, blue = h - 120 < 0 ? h + 240 : h - 120;
  return {channel(red, red, kSectorsPerDegree), channel(h, hue, kSectorsPerUnit),
          channel(blue, blue, kSectorsPerDegree)};
}

struct FoldedFloats {
  Pixel<float> operator()(const Pixel<float>& hls) const { return FoldedFractionsOf<float>(hls[0], hls[1], hls[2]); }
};

struct FoldedWords {
  Pixel<int32_t> operator()(const Pixel<int32_t>& hls) const {
    constexpr float kFraction = kFractionPerLevel<uint16_t>;
    const auto fractions =
        FoldedFractionsOf<uint16_t>(ToFloat(hls[0]), ToFloat(hls[1]) * kFraction, ToFloat(hls[2]) * kFraction);
    return MakeArray<3>([&](int k) { return Truncate(fractions[k] * 65535.0f + 0.49999f); });
  }
};

// The last columns of every row take a grey's lightness as it is.
template <class Kernel>
struct CopyingGreys : ScalarOnly {
  template <Scalar L>
  Pixel<L> operator()(const Pixel<L>& hls) const {
    return hls[2] == 0 ? Pixel<L>{hls[1], hls[1], hls[1]} : Kernel{}(hls);
  }
};

template <ptrdiff_t kBlock, class Blocks, class Tail = Blocks>
using InBlocks = Split<WholeBlocks<kBlock>, Blocks, CopyingGreys<Tail>>;

template <ptrdiff_t kBlock>
using HLSToRGBRow_8u = InBlocks<kBlock, TruncatedBytes>;
using HLSToRGBRow_16u = InBlocks<4, EvenWords>;
using HLSToRGBRow_16s = InBlocks<4, RoundedWords, FoldedWords>;
using HLSToRGBRow_32f = InBlocks<4, FloatBlocks, FoldedFloats>;

}  // namespace

Status kroiHLSToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(C3(src, srcStep), C3(dst, dstStep), roiSize, HLSToRGBRow_8u<8>{});
}

Status kroiHLSToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, HLSToRGBRow_8u<4>{});
}

Status kroiHLSToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(C3(src, srcStep), C3(dst, dstStep), roiSize, HLSToRGBRow_16u{});
}

Status kroiHLSToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, HLSToRGBRow_16u{});
}

Status kroiHLSToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(C3(src, srcStep), C3(dst, dstStep), roiSize, HLSToRGBRow_16s{});
}

Status kroiHLSToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, HLSToRGBRow_16s{});
}

Status kroiHLSToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(C3(src, srcStep), C3(dst, dstStep), roiSize, HLSToRGBRow_32f{});
}

Status kroiHLSToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, HLSToRGBRow_32f{});
}

Status kroiHLSToBGR_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep, ImageSize roiSize) {
  return ConvertBgr(C3(src, srcStep), BgrPlanes{P3(dst, dstStep)}, roiSize, HLSToRGBRow_8u<4>{});
}

Status kroiHLSToBGR_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertBgr(P3(src, srcStep), C3<Bgr>(dst, dstStep), roiSize, HLSToRGBRow_8u<4>{});
}

Status kroiHLSToBGR_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                           ImageSize roiSize) {
  return ConvertBgr(P3(src, srcStep), BgrPlanes{P3(dst, dstStep)}, roiSize, HLSToRGBRow_8u<4>{});
}

Status kroiHLSToBGR_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4], int dstStep, ImageSize roiSize) {
  return ConvertBgr(C4(src, srcStep), BgrPlanes{P4(dst, dstStep)}, roiSize, HLSToRGBRow_8u<4>{});
}

Status kroiHLSToBGR_8u_AP4C4R(const uint8_t* const src[4], int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertBgr(P4(src, srcStep), C4<Bgr>(dst, dstStep), roiSize, HLSToRGBRow_8u<4>{});
}

Status kroiHLSToBGR_8u_AP4R(const uint8_t* const src[4], int srcStep, uint8_t* const dst[4], int dstStep,
                            ImageSize roiSize) {
  return ConvertBgr(P4(src, srcStep), BgrPlanes{P4(dst, dstStep)}, roiSize, HLSToRGBRow_8u<4>{});
}
