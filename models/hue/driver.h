// The row walk of the HLS and HSV conversions.
//
// They compare and choose among samples as much as they compute with them, which is cheapest in the samples' own
// width. So a kernel maps whole vectors of samples, and widens to single precision only what needs it. It takes and
// returns Pixel<L>, where L is U8x16, U16x8 or F32x4, or int32_t or float for one pixel. A kernel that only finishes
// rows need not take vectors. Signed samples are seen as their levels, 0..65535.
#pragma once

#include "models/driver.h"

namespace kroqw::models::hue {

// An argument of InQuads is a vector of samples, or its lanes already widened.
template <int kQuad>
inline I32x4 QuadOf(Vector auto v) {
  return map_pixels::Quad<kQuad>(v);
}

template <int kQuad, size_t kQuads>
inline I32x4 QuadOf(const std::array<I32x4, kQuads>& quads) {
  return quads[kQuad];
}

// Applies `formula` to its arguments in 32-bit lanes, and returns its array of results in lanes of type L, saturated.
template <class L>
inline auto InQuads(const auto& formula, const auto&... arguments) {
  if constexpr (Scalar<L>) {
    return formula(arguments...);
  } else {
    using T = LaneOf<L>;
    const auto quads = MakeArray<kLanes<T> / 4>([&](auto q) { return formula(QuadOf<q>(arguments)...); });
    return MakeArray<std::tuple_size_v<typename decltype(quads)::value_type>>([&](int k) {
      if constexpr (std::is_same_v<T, uint16_t>) {
        // No result is near INT32_MIN, which saves the guard that Narrow<uint16_t> needs.
        return As<L>(Narrow<int16_t>(quads[0][k] - 32768, quads[1][k] - 32768)) ^ 0x8000;
      } else {
        return map_pixels::FromQuads<T>([&](int q) { return quads[q][k]; });
      }
    });
  }
}

// Calls `kernel` on the levels of three channels. A fourth channel passes through.
template <class Sample, class L, size_t kChannels>
inline Pixel<L, kChannels> Apply(const auto& kernel, Pixel<L, kChannels> pixel) {
  if constexpr (std::is_same_v<Sample, int16_t> && Scalar<L>) {
    const auto levels = kernel(MakeArray<3>([&](int k) { return pixel[k] + 32768; }));
    Repeat<3>([&](int k) { pixel[k] = levels[k] - 32768; });
  } else if constexpr (std::is_same_v<Sample, int16_t>) {
    const auto levels = kernel(MakeArray<3>([&](int k) { return As<U16x8>(pixel[k]) ^ 0x8000; }));
    Repeat<3>([&](int k) { pixel[k] = As<L>(levels[k] ^ 0x8000); });
  } else {
    const auto result = kernel(Pixel<L>{pixel[0], pixel[1], pixel[2]});
    Repeat<3>([&](int k) { pixel[k] = result[k]; });
  }
  return pixel;
}

// Converts a run of at least one vector of pixels; the last vector may overlap the one before it. Each is loaded before
// that one is stored, which hides the latency of the load and lets the destination be the source.
template <class Sample>
inline void MapInVectors(const auto& src, const auto& dst, ptrdiff_t begin, ptrdiff_t end, const auto& kernel) {
  const ptrdiff_t last = end - kLanes<Sample>;
  auto pixels = src.Load(begin);
  for (ptrdiff_t x = begin;;) {
    const ptrdiff_t next = std::min(x + kLanes<Sample>, last);
    const auto nextPixels = src.Load(next);
    dst.Store(x, Apply<Sample>(kernel, pixels));
    if (x == last) return;
    x = next;
    pixels = nextPixels;
  }
}

// Converts a region whose arguments have been checked. `kernel` may be a Split.
template <class Src, class Dst, class Kernel>
[[gnu::flatten]] void MapSamples(Src src, Dst dst, ImageSize size, Kernel kernel) {
  using Sample = typename decltype(dst.Row(0))::Sample;
  using Levels = std::conditional_t<std::is_same_v<Sample, int16_t>, U16x8, Vec<Sample>>;
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    const auto from = src.Row(y);
    const auto to = dst.Row(y);
    ForEachRun(kernel, 0, size.width, [&](const auto& run, ptrdiff_t x, ptrdiff_t end) {
      if constexpr (std::is_invocable_v<decltype(run), Pixel<Levels>>) {
        if (end - x >= kLanes<Sample>) return MapInVectors<Sample>(from, to, x, end, run);
      }
      for (; x < end; ++x) to.Put(x, Saturated<Sample>(Apply<Sample>(run, Widened(from.Get(x)))));
    });
  }
}

template <class Kernel, class Src, class Dst>
inline Status ConvertPixels(const Src& src, const Dst& dst, ImageSize size) {
  if (const Status error = CheckArguments({}, size, src, dst)) return error;
  MapSamples(InWholeSamples(src), InWholeSamples(dst), size, Kernel{});
  return StatusOk;
}

// A step below 1 is reported after a null pointer and before a bad size.
template <class Kernel, class Src, class Dst>
inline Status ConvertWithPositiveSteps(const Src& src, int srcStep, const Dst& dst, int dstStep, ImageSize size) {
  const Status error = CheckArguments({}, size, src, dst);
  if (error != StatusNullPointer && (srcStep < 1 || dstStep < 1)) return StatusBadStep;
  if (error) return error;
  MapSamples(src, dst, size, Kernel{});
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
