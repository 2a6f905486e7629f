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
    const auto pixels = from.Load(x);
    to.Store(x, kernel(MakeArray<3>([&](int k) { return WidenLow(pixels[k]); })));
    to.Store(x + kPixels<Src, Dst> / 2, kernel(MakeArray<3>([&](int k) { return WidenHigh(pixels[k]); })));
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
    const auto low = kernel(from.Load(x)), high = kernel(from.Load(x + kPixels<Src, Dst> / 2));
    to.Store(x, MakeArray<3>([&](int k) { return Narrowed(low[k], high[k]); }));
  }

  static void ScalarStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    const auto pixel = kernel(from.Get(x));
    to.Put(x, MakeArray<3>([&](int k) { return Narrowed(pixel[k]); }));
  }

 private:
  static uint8_t Narrowed(int16_t v) { return Saturate<uint8_t>(v); }
  static U8x16 Narrowed(I16x8 low, I16x8 high) { return Narrow<uint8_t>(low, high); }

  static int16_t Narrowed(int32_t v) { return static_cast<int16_t>(v); }
  static I16x8 Narrowed(I32x4 low, I32x4 high) {
    const auto lowWord = [](I32x4 v) { return MulAddPairs(As<I16x8>(v), I16x8{1, 0, 1, 0, 1, 0, 1, 0}); };
    return Narrow<int16_t>(lowWord(low), lowWord(high));
  }
};

}  // namespace kroqw::models::linear
