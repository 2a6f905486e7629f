// The ways (see frame/walk.h) between pixels and planes whose samples are twice as wide. The kernel computes in the
// wider type.
#pragma once

#include "frame/ways.h"

namespace kroqw::models::linear {

// From 8 to 16 bits, or from 16 to 32.
struct Widening {
  template <class Src, class Dst>
  static constexpr int kPixels = kLanes<typename Src::Sample>;

  template <class Src, class Dst>
  static void VectorStep(const Src& from, const Dst& to, ptrdiff_t x, const auto& kernel) {
    using Wide = typename Dst::Sample;
    const auto halves = PixelThroughWideLanes<Wide, Saturation::ToType, Wide>(kernel, from.Load(x));
    to.Store(x, halves[0]);
    to.Store(x + kPixels<Src, Dst> / 2, halves[1]);
  }

  template <class Dst>
  static void ScalarStep(const auto& from, const Dst& to, ptrdiff_t x, const auto& kernel) {
    const auto pixel = from.Get(x);
    to.Put(x, kernel(MakeArray<3>([&](int k) -> typename Dst::Sample { return pixel[k]; })));
  }
};

// From 16 bits to 8, saturated, or from 32 bits to their low 16.
struct Narrowing {
  template <class Src, class Dst>
  static constexpr int kPixels = kLanes<typename Dst::Sample>;

  template <class Src, class Dst>
  static void VectorStep(const Src& from, const Dst& to, ptrdiff_t x, const auto& kernel) {
    using Wide = typename Src::Sample;
    const auto halves = std::array{from.Load(x), from.Load(x + kPixels<Src, Dst> / 2)};
    to.Store(x, PixelThroughWideLanes<typename Dst::Sample, kSaturation<Dst>, Wide>(kernel, Transposed(halves))[0]);
  }

  template <class Dst>
  static void ScalarStep(const auto& from, const Dst& to, ptrdiff_t x, const auto& kernel) {
    const auto pixel = kernel(from.Get(x));
    to.Put(x, MakeArray<3>([&](int k) { return Joined<typename Dst::Sample, kSaturation<Dst>>(pixel[k]); }));
  }

 private:
  template <class Dst>
  static constexpr Saturation kSaturation = sizeof(typename Dst::Sample) == 1 ? Saturation::ToType : Saturation::None;

  // The channels of two pixels of vectors, each as the pair of its vectors.
  template <class V>
  static Pixel<std::array<V, 2>> Transposed(const std::array<Pixel<V>, 2>& halves) {
    return MakeArray<3>([&](int k) { return std::array{halves[0][k], halves[1][k]}; });
  }
};

}  // namespace kroqw::models::linear
