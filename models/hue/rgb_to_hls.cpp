// RGB and BGR to HLS.
#include "kroqw/models.h"
#include "models/hue/hexagon.h"
#include "models/hue/samples.h"

using namespace kroqw;
using namespace kroqw::models;
using namespace kroqw::models::hue;

namespace {

// weight * (a - b), as an argument of InQuads.
int32_t WeightedDifference(int32_t a, int32_t b, int16_t weight) { return weight * (a - b); }

// The products are summed in 32 bits because two signed words can be 65535 apart, which times a
// weight of 30 is 1966050. The negated weight has to fit 16 bits too, so -32768 is excluded.
std::array<I32x4, 2> WeightedDifference(I16x8 a, I16x8 b, int16_t weight) {
  const auto [low, high] = WeightedSum(a, weight, b, static_cast<int16_t>(-weight));
  return {low, high};
}

// Only vector steps call these two, so a build that takes scalar steps alone leaves them unused.
[[maybe_unused]] std::array<I32x4, 2> WeightedDifference(U16x8 a, U16x8 b, int16_t weight) {
  // Flipping the top bit takes 32768 from both operands, which cancels in the difference. Levels
  // 65535 and 0 become 32767 and -32768, still 65535 apart.
  return WeightedDifference(As<I16x8>(a ^ 0x8000), As<I16x8>(b ^ 0x8000), weight);
}

[[maybe_unused]] std::array<I32x4, 4> WeightedDifference(U8x16 a, U8x16 b, int16_t weight) {
  const auto low = WeightedDifference(WidenLow(a), WidenLow(b), weight);
  const auto high = WeightedDifference(WidenHigh(a), WidenHigh(b), weight);
  return {low[0], low[1], high[0], high[1]};
}

// The largest max - min that a colour of this lightness can have.
template <class T>
int32_t WidestSpread(int32_t max, int32_t min) {
  // Black and white both give 0, which the caller raises to 1 before it divides.
  return Min(max + min, 2 * kFullScale<T> - (max + min));
}

template <class T>
Vec<T> WidestSpread(Vec<T> max, Vec<T> min) {
  // The two sums add up to twice the full scale, so at least one saturates and the other is left.
  // For bytes 200 and 100 that is 255 & (55 + 155), or 210, as in the scalar form.
  return AddSaturated(max, min) & AddSaturated(~max, ~min);  // the larger of the two sums has all bits set
}

enum Reciprocals { Estimated, Refined };

// Hues are held in units of two degrees, so that a full turn fits a byte. Halving changes no rounding.
constexpr int kTurn = 180;

template <class T, Reciprocals kReciprocals>
struct RgbToHls {
  static constexpr float kScale = kFullScale<T>;
  // kScale is a float, so this is no integer division: bytes give 255 / 180, about 1.417, where
  // integers would give 1.
  static constexpr float kHueScale = kScale / kTurn;

  template <class F>
  static F Reciprocal(F v) {
    return kReciprocals == Refined ? RefinedReciprocal(v) : ReciprocalEstimate(v);
  }

  template <class L>
  Pixel<L> operator()(const Pixel<L>& rgb) const {
    const auto [r, g, b] = rgb;
    const L max = Max(Max(g, b), r), min = Min(Min(g, b), r), spread = max - min;
    const auto [next, previous] = NeighboursOf<RedThenGreen>(rgb, max);
    // Hues just short of red are measured back from a full turn.
    const L red = Select(g >= b, L{}, Splat<L>(kTurn));
    // With red largest and g below b the offset is negative. Counted from 0 it would saturate to
    // 0, so it is counted from 180. Bytes 255, 0, 51 give -51 * 30 / 255 = -6, so 174, and 174 *
    // 255 / 180 truncates to 246.
    const L primary = RedThenGreen::Choose(rgb, max, red, Splat<L>(kTurn / 3), Splat<L>(2 * kTurn / 3));

    // AtLeastOne keeps the divisors from being zero, as the spread is for greys and the widest
    // spread for black and white. A grey has equal neighbours, so its hue is the primary alone.
    const auto [hue, saturation] = InQuads<L>(
        [](auto d, auto widest, auto turn, auto from) {
          const auto h = ToFloat(turn) * Reciprocal(ToFloat(d)) + ToFloat(from);
          const auto s = Reciprocal(ToFloat(widest)) * ToFloat(d);
          return std::array{Truncate(h * kHueScale), Truncate(s * kScale)};
        },
        AtLeastOne(spread), AtLeastOne(WidestSpread<T>(max, min)), WeightedDifference(next, previous, kTurn / 6),
        primary);
    // Half the spread is added to min because max + min can overflow the lane: 200 and 101 give
    // 101 + 49 = 150. The saturation of a grey has to be cleared, since its spread was raised to
    // 1: grey 1 would get half of full scale.
    return {hue, min + (spread >> 1), Select(spread == 0, L{}, saturation)};
  }
};

struct RGBToHLSRow_32f {
  // Spreads up to this count as grey, and it is also the least divisor of the hue, so that a grey
  // never divides by zero.
  static constexpr float kGreySpread = 0x1p-23f;
  static constexpr float kTurnsPerDegree = 1.0f / 360;

  template <class F>
  Pixel<F> operator()(const Pixel<F>& rgb) const {
    const auto [r, g, b] = rgb;
    // The order of the operands decides what a NaN gives.
    const F max = Max(Max(r, g), b), min = Min(b, Min(g, r));
    const F spread = max - min, sum = min + max;
    const auto isGrey = spread <= kGreySpread;

    const F difference = RedThenGreen::Choose(rgb, max, g - b, b - r, r - g);
    const F turn = (difference * 60.0f) / Max(Splat<F>(kGreySpread), spread);
    const F primary = RedThenGreen::Choose(rgb, max, Splat<F>(360), Splat<F>(120), Splat<F>(240));
    // Offsets from red that are not negative stand as they are, and negative ones are added to
    // 360. For 1, 0, 0.2 the turn is -12, which gives 348 degrees.
    const F degrees = Select(Both(r == max, turn >= 0.0f), turn, turn + primary);
    // White has a sum of 2 and black of 0, so both would divide by zero without the 1. Max 0.8 and
    // min 0.4 give 0.4 / 0.8, or 0.5.
    const F saturation = spread / Select(isGrey, Splat<F>(1), Min(sum, 2.0f - sum));
    return {Select(isGrey, F{}, degrees * kTurnsPerDegree), sum * 0.5f, Select(isGrey, F{}, saturation)};
  }
};

using RefinedBytes = RgbToHls<uint8_t, Refined>;
using RGBToHLSRow_16 = RgbToHls<uint16_t, Refined>;

// Whole blocks take the estimate and the columns left over the refined reciprocal, so the last
// unit of a result can depend on where its pixel lies in the row.
template <ptrdiff_t kBlock>
using RGBToHLSRow_8u = Split<WholeBlocks<kBlock>, RgbToHls<uint8_t, Estimated>, RefinedBytes>;

}  // namespace

Status kroiRGBToHLS_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToHLSRow_8u<8>{});
}

Status kroiRGBToHLS_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToHLSRow_8u<4>{});
}

Status kroiRGBToHLS_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToHLSRow_16{});
}

Status kroiRGBToHLS_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToHLSRow_16{});
}

// Apply adds 32768 to each sample and takes it off each result, so the unsigned kernel serves
// here, and a hue of zero is stored as -32768.
Status kroiRGBToHLS_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToHLSRow_16{});
}

Status kroiRGBToHLS_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToHLSRow_16{});
}

Status kroiRGBToHLS_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(C3(src, srcStep), C3(dst, dstStep), roiSize, RGBToHLSRow_32f{});
}

Status kroiRGBToHLS_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize) {
  return Convert<InSamples>(AC4(src, srcStep), AC4(dst, dstStep), roiSize, RGBToHLSRow_32f{});
}

Status kroiBGRToHLS_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertBgr(AC4<Bgr>(src, srcStep), AC4(dst, dstStep), roiSize, RGBToHLSRow_8u<4>{}, StepsLast);
}

Status kroiBGRToHLS_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3], int dstStep, ImageSize roiSize) {
  return ConvertBgr(C3<Bgr>(src, srcStep), P3(dst, dstStep), roiSize, RGBToHLSRow_8u<4>{});
}

// The one byte export that uses the refined reciprocal in every column.
Status kroiBGRToHLS_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertBgr(BgrPlanes{P3(src, srcStep)}, C3(dst, dstStep), roiSize, RefinedBytes{});
}

Status kroiBGRToHLS_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                           ImageSize roiSize) {
  return ConvertBgr(BgrPlanes{P3(src, srcStep)}, P3(dst, dstStep), roiSize, RGBToHLSRow_8u<4>{});
}

// The kernel sees three channels, and Apply carries the fourth over unchanged.
Status kroiBGRToHLS_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4], int dstStep, ImageSize roiSize) {
  return ConvertBgr(C4<Bgr>(src, srcStep), P4(dst, dstStep), roiSize, RGBToHLSRow_8u<4>{});
}

Status kroiBGRToHLS_8u_AP4C4R(const uint8_t* const src[4], int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertBgr(BgrPlanes{P4(src, srcStep)}, C4(dst, dstStep), roiSize, RGBToHLSRow_8u<4>{});
}

Status kroiBGRToHLS_8u_AP4R(const uint8_t* const src[4], int srcStep, uint8_t* const dst[4], int dstStep,
                            ImageSize roiSize) {
  return ConvertBgr(BgrPlanes{P4(src, srcStep)}, P4(dst, dstStep), roiSize, RGBToHLSRow_8u<4>{});
}
