// The way (see frame/walk.h) of the HLS and HSV conversions.
//
// They compare and choose among samples as much as they compute with them, which is cheapest in the samples' own
// width. So a kernel maps whole vectors of samples, and widens to single precision only what needs it. It takes and
// returns Pixel<L>, where L is U8x16, U16x8 or F32x4, or int32_t or float for one pixel. Signed samples are seen as
// their levels.
#pragma once

#include "frame/simd/levels.h"
#include "models/driver.h"

namespace kroqw::models::hue {

// Applies `formula` to its arguments in 32-bit lanes, and returns its array of results in lanes of type L, saturated.
// An argument is a vector of levels, or its parts already widened.
template <class L>
inline auto InQuads(const auto& formula, const auto&... arguments) {
  if constexpr (Scalar<L>) {
    return formula(arguments...);
  } else {
    return ThroughWideLanes<LaneOf<L>, Saturation::ToLevels>(formula, arguments...)[0];
  }
}

// Calls `kernel` on the levels of three channels. A fourth channel passes through.
template <class Sample, class L, size_t kChannels>
inline Pixel<L, kChannels> Apply(const auto& kernel, Pixel<L, kChannels> pixel) {
  if constexpr (std::is_same_v<Sample, int16_t> && Scalar<L>) {
    const auto levels = kernel(MakeArray<3>([&](int k) { return pixel[k] + kZeroLevel<Sample>; }));
    Repeat<3>([&](int k) { pixel[k] = levels[k] - kZeroLevel<Sample>; });
  } else if constexpr (std::is_same_v<Sample, int16_t>) {
    const auto levels = kernel(MakeArray<3>([&](int k) { return LevelsOfSamples(pixel[k]); }));
    Repeat<3>([&](int k) { pixel[k] = As<L>(levels[k] ^ 0x8000); });
  } else {
    const auto result = kernel(Pixel<L>{pixel[0], pixel[1], pixel[2]});
    Repeat<3>([&](int k) { pixel[k] = result[k]; });
  }
  return pixel;
}

struct InSamples {
  // The last vector may overlap the one before it. Each is loaded before that one is stored, which hides the latency of
  // the load and lets the destination be the source.
  template <class DstRow, class Sample = typename DstRow::Sample>
  static void Columns(const auto& from, const DstRow& to, ptrdiff_t x, ptrdiff_t end, const auto& kernel) {
    const ptrdiff_t last = end - kLanes<Sample>;
    if (x > last) {
      for (; x < end; ++x) ScalarStep(from, to, x, kernel);
      return;
    }
    for (auto pixels = from.Load(x);;) {
      const ptrdiff_t next = std::min(x + kLanes<Sample>, last);
      const auto nextPixels = from.Load(next);
      to.Store(x, Apply<Sample>(kernel, pixels));
      if (x == last) return;
      x = next;
      pixels = nextPixels;
    }
  }

  template <class DstRow, class Sample = typename DstRow::Sample>
  static void ScalarStep(const auto& from, const DstRow& to, ptrdiff_t x, const auto& kernel) {
    to.Put(x, Saturated<Sample>(Apply<Sample>(kernel, Widened(from.Get(x)))));
  }
};

// For the exports between BGR and HLS, which refuse a step below 1.
inline Status ConvertBgr(const auto& src, const auto& dst, ImageSize size, const auto& kernel,
                         StepOrder order = StepsBeforeSize) {
  if (const Status error = CheckWithSteps(size, src, dst, order)) return error;
  WalkRows<InSamples>(src, dst, size, kernel);
  return StatusOk;
}

// Planes B, G, R and perhaps a fourth.
template <class T, size_t kChannels>
struct BgrPlanes : Planar<T, kChannels> {
  PlanarRow<T, kChannels> Row(ptrdiff_t y) const {
    auto row = Planar<T, kChannels>::Row(y);
    std::swap(row.planes[0], row.planes[2]);
    return row;
  }
};

template <class T, size_t kChannels>
BgrPlanes(Planar<T, kChannels>) -> BgrPlanes<T, kChannels>;

}  // namespace kroqw::models::hue
