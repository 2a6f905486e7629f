// The row walk of the models that are linear in R, G and B. Their arithmetic is so short that moving samples into lanes
// and back is most of the work, so each kind of kernel has its own way to do that. A way has three members:
//
//   kPixels<Src, Dst>                      how many pixels a vector step takes
//   VectorStep(from, to, x, kernel)        converts that many, and reads them all before it writes
//   ScalarStep(from, to, x, kernel)        converts one
#pragma once

#include "models/driver.h"

namespace kroqw::models::linear {

// The base of a kernel that never gets enough columns for a vector, and so has no vector form.
struct ScalarOnly {};

// Samples as they are stored: Pixel<Sample> or Pixel<Vec<Sample>>, in and out.
struct AsStored {
  template <class Src, class Dst>
  static constexpr int kPixels = kLanes<typename Src::Sample>;

  static void VectorStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    to.Store(x, kernel(from.Load(x)));
  }
  static void ScalarStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    to.Put(x, kernel(from.Get(x)));
  }
};

// Bytes as Pixel<int32_t> or Pixel<I16x8>. The results are saturated.
struct BytesInWords {
  template <class Src, class Dst>
  static constexpr int kPixels = kPairBlock;

  static void VectorStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    const auto [even, odd] = from.LoadPairs(x);
    to.StorePairs(x, {kernel(even), kernel(odd)});
  }
  static void ScalarStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    to.Put(x, Saturated<uint8_t>(kernel(Widened(from.Get(x)))));
  }
};

// Converts one row. `kernel` may be a Split.
template <class Way, class SrcRow, class DstRow>
inline void WalkRow(const SrcRow& from, const DstRow& to, ptrdiff_t width, const auto& kernel) {
  ForEachRun(kernel, 0, width, [&]<class Run>(const Run& run, ptrdiff_t x, ptrdiff_t end) {
    if constexpr (!std::derived_from<Run, ScalarOnly>) {
      constexpr int kPixels = Way::template kPixels<SrcRow, DstRow>;
      for (; x <= end - kPixels; x += kPixels) Way::VectorStep(from, to, x, run);
    }
    for (; x < end; ++x) Way::ScalarStep(from, to, x, run);
  });
}

template <class Way>
[[gnu::flatten]] void WalkRows(auto src, auto dst, ImageSize size, auto kernel) {
  for (ptrdiff_t y = 0; y < size.height; ++y) WalkRow<Way>(src.Row(y), dst.Row(y), size.width, kernel);
}

// Checks the arguments and converts the region. Unlike Convert, it takes the steps as they are.
template <class Way>
inline Status Walk(const auto& src, const auto& dst, ImageSize size, const auto& kernel, Checks checks = {}) {
  if (const Status error = CheckArguments(checks, size, src, dst)) return error;
  WalkRows<Way>(src, dst, size, kernel);
  return StatusOk;
}

}  // namespace kroqw::models::linear
