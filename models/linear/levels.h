// 16-bit samples as levels from 0 to 65535, in floating point.
#pragma once

#include "frame/simd/levels.h"
#include "frame/simd/pairs.h"
#include "models/driver.h"

namespace kroqw::models::linear {

inline constexpr float kTopLevel = 65535;

// The way (see frame/walk.h) of kernels from Pixel<float> to int32_t and from Pixel<F32x4> to I32x4. A kernel keeps its
// results within 0..65535 itself: most need no clamp, and then two samples join with a shift and an or.
//
// Samples move in 32-bit words of two, which SamplePairs takes apart. Nothing ever shuffles 16-bit lanes. The way stays
// in the family because its join has no clamp, which only the ranges of these kernels allow.
class InLevels {
 public:
  template <class Src, class Dst>
  static constexpr int kPixels = 8;

  template <class Dst, class T = typename Dst::Sample>
  static void ScalarStep(const auto& from, const Dst& to, ptrdiff_t x, const auto& kernel) {
    const Pixel<T> pixel = from.Get(x);
    const auto levels = kernel(MakeArray<3>([&](int k) { return ToFloat(pixel[k] + kZeroLevel<T>); }));
    to.Put(x, MakeArray<std::tuple_size_v<decltype(levels)>>(
                  [&](int k) { return static_cast<T>(levels[k] - kZeroLevel<T>); }));
  }

  // Two pixels are the words (a0 b0) (c0 a1) (b1 c1), so the even pixels fill one set of lanes and the odd another.
  template <class T, class Dst>
  static void VectorStep(const PackedRow<const T, 3>& from, const Dst& to, ptrdiff_t x, const auto& kernel) {
    const auto words = LoadInterleaved<uint32_t, 3>(from.samples + 3 * x);
    const auto even = kernel(Pixel<F32x4>{Low<T>(words[0]), High<T>(words[0]), Low<T>(words[1])});
    const auto odd = kernel(Pixel<F32x4>{High<T>(words[1]), Low<T>(words[2]), High<T>(words[2])});
    if constexpr (Dst::kChannels == 1) {
      Store(to.samples + x, Join<T>(even[0], odd[0]));
    } else {
      StoreInterleaved(to.samples + 3 * x,
                       Pixel<U32x4>{Join<T>(even[0], even[1]), Join<T>(even[2], odd[0]), Join<T>(odd[1], odd[2])});
    }
  }

  // A pixel is the words (a b) (c fourth).
  template <class T, class Dst>
  static void VectorStep(const PackedRow<const T, 3, Rgb, Fourth::Kept>& from, const Dst& to, ptrdiff_t x,
                         const auto& kernel) {
    const auto convert = [&](ptrdiff_t first) {
      const auto words = LoadInterleaved<uint32_t, 2>(from.samples + 4 * first);
      return kernel(Pixel<F32x4>{Low<T>(words[0]), High<T>(words[0]), Low<T>(words[1])});
    };
    if constexpr (Dst::kChannels == 1) {
      Store(to.samples + x, SamplesOfLevels<T>(convert(x)[0], convert(x + 4)[0]));
    } else {
      Repeat<2>([&](int half) {
        T* pixels = to.samples + 4 * (x + 4 * half);
        const auto [a, b, c] = convert(x + 4 * half);
        const U32x4 fourth = LoadInterleaved<uint32_t, 2>(pixels)[1] & 0xffff0000;
        StoreInterleaved(pixels, Pixel<U32x4, 2>{Join<T>(a, b), As<U32x4>(c ^ kZeroLevel<T>) | fourth});
      });
    }
  }

 private:
  template <class T>
  static constexpr uint32_t kSignBits = 0x10001u * kZeroLevel<T>;

  template <class T>
  static F32x4 Low(U32x4 words) {
    return ToFloat(SamplePairs(words ^ kSignBits<T>).even);
  }
  template <class T>
  static F32x4 High(U32x4 words) {
    return ToFloat(SamplePairs(words ^ kSignBits<T>).odd);
  }
  template <class T>
  static U32x4 Join(I32x4 low, I32x4 high) {
    return JoinSamplePairs(low, high) ^ kSignBits<T>;
  }
};

}  // namespace kroqw::models::linear
