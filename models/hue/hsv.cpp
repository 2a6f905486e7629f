// RGB to HSV and back.
#include "kroqw/models.h"
#include "models/hue/hexagon.h"
#include "models/hue/samples.h"

using namespace kroqw;
using namespace kroqw::models;
using namespace kroqw::models::hue;

namespace {

// Each of these makes the levels H and S from the value V, the spread V - min, the hue of the largest channel's
// primary in sixths of a turn, and how far the channels before and after that one lie below V.

struct EstimatedBytes {
  template <class F>
  static auto Levels(F value, F spread, F primary, F belowPrevious, F belowNext) {
    const F perSpread = ReciprocalEstimate(spread);
    // A sixth of a turn is 42.5 levels. For R, G, B = 200, 100, 150 the spread is 100 and red is
    // the primary, so the hue is about (0.5 - 1 + 0) * 42.5 = -21.25, and adding a turn of 255
    // gives 234.
    const F hue = ((belowPrevious * perSpread - belowNext * perSpread) + primary) * 42.5f;
    return std::array{Round(hue + Select(hue < 0.0f, Splat<F>(255), F{})),
                      Round((ReciprocalEstimate(value) * spread) * 255.0f)};
  }
};

struct DividedWords {
  template <class F>
  static auto Levels(F value, F spread, F primary, F belowPrevious, F belowNext) {
    const F perSpread = 1.0f / spread;
    // The terms are grouped otherwise than in EstimatedBytes. Floating-point sums depend on the
    // grouping, so sharing one formula could change results.
    const F sixths = (belowPrevious * perSpread + primary) - belowNext * perSpread;
    // No value is negative here, so the added half makes Truncate round to nearest: -0.5 sixths
    // becomes 5.5, then 60074.25, and ends as 60074.
    return std::array{Truncate((sixths + Select(sixths < 0.0f, Splat<F>(6), F{})) * 10922.5f + 0.5f),
                      Truncate((spread * 65535.0f) / value + 0.5f)};
  }
};

template <class Arithmetic, class TieRule>
struct RgbToHsv {
  template <class L>
  Pixel<L> operator()(const Pixel<L>& rgb) const {
    const auto [r, g, b] = rgb;
    const L value = Max(Max(r, g), b), spread = value - Min(Min(r, g), b);
    const auto [next, previous] = NeighboursOf<TieRule>(rgb, value);
    // The rule must be the one given to NeighboursOf, or the ratios would be added to the wrong
    // primary. Yellow is 0 + 1 from red but 2 - 1 from green, so an error in the ratio moves its
    // hue in opposite directions.
    const L primary = TieRule::Choose(rgb, value, L{}, Splat<L>(2), Splat<L>(4));
    // The distances below the maximum are never negative, so they fit unsigned lanes, where next -
    // previous could wrap.
    const auto [hue, saturation] =
        InQuads<L>([](auto... levels) { return Arithmetic::Levels(ToFloat(levels)...); }, AtLeastOne(value),
                   AtLeastOne(spread), primary, value - previous, value - next);
    // The spread of a grey was raised to 1 for the division. Unselected, a byte grey of 10 would
    // get blue's hue, 170, and a saturation near 25.
    const auto isGrey = spread == 0;
    return {Select(isGrey, L{}, hue), Select(isGrey, L{}, saturation), value};
  }
};

using RGBToHSVRow_8u =
    Split<WholeBlocks<4>, RgbToHsv<EstimatedBytes, PrimaryBefore>, RgbToHsv<EstimatedBytes, BlueThenGreen>>;
using RGBToHSVRow_16u = RgbToHsv<DividedWords, BlueThenGreen>;

// T sets the scale of the levels. It cannot be told from L, which is int32_t for a single pixel of
// either width.
template <class T>
struct HSVToRGBRow {
  template <class L>
  Pixel<L> operator()(const Pixel<L>& hsv) const {
    const auto [hue, saturation, value] = hsv;
    // Bytes 50, 204, 200 give sector 1 and a fraction of 0.176. The spread is 160, so the lowest
    // is 40 and the falling channel 200 - 28.2, or 172. The result is 172, 200, 40.
    const auto [sector, lowest, falling, rising] = InQuads<L>(
        [](auto h, auto s, auto v) {
          const auto sectors = (ToFloat(h) * kSectorsPerDegree) * kDegreesPerLevel<T>;
          const auto whole = Truncate(sectors);
          const auto spread = (ToFloat(s) * kFractionPerLevel<T>)*ToFloat(v);
          const auto low = ToFloat(v) - spread, part = spread * (sectors - ToFloat(whole));
          return std::array{whole, Round(low), Round(ToFloat(v) - part), Round(part + low)};
        },
        Select(hue == kFullScale<T>, L{}, hue), saturation, value);

    // Sector 0 is excluded because 0 - 1 has all bits set, and sector 5 because 5 - 1 is 4.
    const Sector<L> masks = {.oneToFour = Mask<L>(((sector - 1) & 4) == 0),
                             .twoOrThree = Mask<L>((sector & 6) == 2),
                             .fromThree = Mask<L>(sector >= 3)};
    // The middle channel rises in even sectors and falls in odd ones.
    return masks.Arrange(value, Select((sector & 1) == 0, rising, falling), lowest);
  }
};

}  // namespace

Status kroiRGBToHSV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToHSVRow_8u{});
}

Status kroiRGBToHSV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToHSVRow_8u{});
}

Status kroiRGBToHSV_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  // Convert rounds both steps down to whole samples, so an odd step acts as the even one below it.
  return Convert<InSamples>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToHSVRow_16u{});
}

Status kroiRGBToHSV_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToHSVRow_16u{});
}

Status kroiHSVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(C3(src, srcStep), C3(dst, dstStep), roiSize, HSVToRGBRow<uint8_t>{});
}

Status kroiHSVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, HSVToRGBRow<uint8_t>{});
}

Status kroiHSVToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(C3(src, srcStep), C3(dst, dstStep), roiSize, HSVToRGBRow<uint16_t>{});
}

Status kroiHSVToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, HSVToRGBRow<uint16_t>{});
}
