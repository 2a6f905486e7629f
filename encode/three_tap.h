// The 4:2:2 encoders whose chroma is filtered 1/4, 1/2, 1/4 around each even pixel. The first pair of a row has no
// left neighbour, and that tap is left out, which draws its chroma a quarter of the way to grey.
//
// A filter has Luma(rgb), and for the chroma Centre(rgb) and Side(rgb), whose sum goes through Finish(sum).
#pragma once

#include "encode/bt601.h"
#include "encode/driver.h"

namespace kroqw::encode {

// Each tap is rounded down on its own.
struct ThreeTapQ16 : Bt601PlusHalf {
  static auto Centre(const auto& rgb) { return Tap<1>(rgb); }
  static auto Side(const auto& rgb) { return Tap<2>(rgb); }
  static auto Finish(auto sum) { return ToWords((sum + (kChromaPlusHalf - 1)) >> 16); }

 private:
  template <int kShift>
  static auto Tap(const auto& rgb) {
    return std::array{ChromaSum<CoefficientSetBt601Studio.cb>(rgb) >> kShift,
                      ChromaSum<CoefficientSetBt601Studio.cr>(rgb) >> kShift};
  }
};

// The taps are in the weights, which have 15 fractional bits.
struct CbYCr422GammaKernel {
  static auto Luma(const auto& rgb) { return LumaQ16<RgbWeights{2 * 8422, 2 * 16515, 2 * 3212}, Q16(16.5)>(rgb); }

  static auto Centre(const auto& rgb) {
    return std::array{ChannelSum(rgb, {-2426, -4769, 7193}), ChannelSum(rgb, {7193, -6030, -1164})};
  }
  static auto Side(const auto& rgb) {
    return std::array{ChannelSum(rgb, {-1213, -2385, 3596}), ChannelSum(rgb, {3596, -3015, -582})};
  }
  static auto Finish(auto sum) { return ToWords((sum + (kChromaPlusHalf / 2 - 1)) >> 15); }
};

// The side taps of the pairs to the left, from those of the last step and of this one.
inline int32_t LeftTaps(int32_t last, int32_t /*current*/) { return last; }

inline I32x8 LeftTaps(I32x8 last, I32x8 current) {
  const auto shiftIn = [](I32x4 before, I32x4 v) { return Pick<0, 2, 1, 2>(Pick<3, 3, 0, 0>(before, v), v); };
  return {shiftIn(last.high, current.low), shiftIn(current.low, current.high)};
}

// `sides` holds the side taps of the last step, for Cb and Cr, and receives those of this one.
template <class Filter, class L>
inline ChromaGroup<L, 1> FilterGroup(const Pairs<Pixel<L>>& pairs, auto& sides) {
  const auto centres = Filter::Centre(pairs.even);
  const auto last = std::exchange(sides, Filter::Side(pairs.odd));
  const auto [cb, cr] =
      MakeArray<2>([&](int k) { return Filter::Finish(LeftTaps(last[k], sides[k]) + centres[k] + sides[k]); });
  return {{{{Filter::Luma(pairs.even), Filter::Luma(pairs.odd)}}}, {cb, cr}};
}

// A vector step carries its side taps to the next one; a scalar step takes those of the pixel to its left afresh.
template <class Filter>
struct ThreeTapGroups : EncodeGroups<Bt601PlusHalf> {
  std::array<I32x8, 2> sides{};

  void Vector(Filter, const auto& from, const auto& to, ptrdiff_t x) {
    to.Store(x, FilterGroup<Filter>(from[0].LoadPairs(x), sides));
  }

  void Scalar(Filter, const auto& from, const auto& to, ptrdiff_t x) const {
    auto left = Filter::Side(Widened(from[0].Get(x > 0 ? x - 1 : x)));
    if (x == 0) left = {};
    to.Put(x, FilterGroup<Filter>(GetPair(from[0], x), left));
  }
};

template <class Filter, class Src, Subsampled Dst>
inline Status EncodeThreeTap(const Src& src, const Dst& dst, ImageSize size) {
  if (const Status error = CheckArguments({}, size, src, dst)) return error;
  WalkBands<Filter>(src, dst, ExtentOf(dst, size), ThreeTapGroups<Filter>{});
  return StatusOk;
}

}  // namespace kroqw::encode
