// The row walk of every operation whose pixels depend on the source pixel at their own place alone.
//
// A kernel is the arithmetic: a callable from pixel to pixel, written once for scalars and vectors. A way moves samples
// into the lanes that its kernels compute in, and back. Where the arithmetic is short that is most of the work, so
// there are several; the common ones are in ways.h. A way has these members:
//
//   kPixels<SrcRow, DstRow>                  how many pixels a vector step takes
//   VectorStep(from, to, x, kernel)          converts that many
//   ScalarStep(from, to, x, kernel)          converts one
//   Columns(from, to, begin, end, kernel)    optional; converts a run of columns, in place of a loop of those steps
//
// Built with KROQW_SCALAR_STEPS (frame/columns.h), a walk takes ScalarStep alone.
//
// Each pixel is read before it is written, so a destination may be its source.
#pragma once

#include "frame/checks.h"
#include "frame/columns.h"
#include "frame/image.h"
#include "frame/overlap.h"

namespace kroqw {

// The base of a kernel that never gets enough columns for a vector, and so has no vector form.
struct ScalarOnly {};

template <class Way, class SrcRow, class DstRow, class Kernel>
inline void WalkColumns(const SrcRow& from, const DstRow& to, ptrdiff_t begin, ptrdiff_t end, const Kernel& kernel) {
  if constexpr (kScalarSteps || std::derived_from<Kernel, ScalarOnly>) {
    for (ptrdiff_t x = begin; x < end; ++x) Way::ScalarStep(from, to, x, kernel);
  } else if constexpr (requires { Way::Columns(from, to, begin, end, kernel); }) {
    Way::Columns(from, to, begin, end, kernel);
  } else {
    ForEachColumn<Way::template kPixels<SrcRow, DstRow>>(
        begin, end, [&](ptrdiff_t x) { Way::VectorStep(from, to, x, kernel); },
        [&](ptrdiff_t x) { Way::ScalarStep(from, to, x, kernel); });
  }
}

// Here and below, `kernel` may be a Split.
template <class Way>
inline void WalkRow(const auto& from, const auto& to, ptrdiff_t width, const auto& kernel) {
  ForEachRun(kernel, 0, width,
             [&](const auto& run, ptrdiff_t begin, ptrdiff_t end) { WalkColumns<Way>(from, to, begin, end, run); });
}

// Converts a region whose arguments have been checked. `size` has a width and a height.
template <class Way>
KROQW_FLATTEN void WalkRows(auto src, auto dst, auto size, auto kernel) {
  for (ptrdiff_t y = 0; y < size.height; ++y) WalkRow<Way>(src.Row(y), dst.Row(y), size.width, kernel);
}

template <class Way>
inline Status Walk(const auto& src, const auto& dst, ImageSize size, const auto& kernel, Checks checks = {}) {
  if (const Status error = CheckArguments(checks, size, src, dst)) return error;
  WalkRows<Way>(src, dst, size, kernel);
  return StatusOk;
}

// `Way`, with the results of going pixel by pixel however the planes of a planar source and destination overlap.
template <class Way>
struct InPixelOrder : Way {
  template <class T>
  static void Columns(const PlanarRow<const T, 3>& from, const PlanarRow<T, 3>& to, ptrdiff_t begin, ptrdiff_t end,
                      const auto& kernel) {
    // A vector step changes the order only for a row that starts less than a step after another.
    constexpr ptrdiff_t kStepBytes = Way::template kPixels<PlanarRow<const T, 3>, PlanarRow<T, 3>> * sizeof(T);
    bool overlaps = false;
    Repeat<9>([&](int k) {
      overlaps |= StartsInside(to.planes[k / 3], from.planes[k % 3], kStepBytes);
      overlaps |= StartsInside(to.planes[k / 3], to.planes[k % 3], kStepBytes);
    });
    if (!overlaps) return WalkColumns<Way>(from, to, begin, end, kernel);
    for (ptrdiff_t x = begin; x < end; ++x) Way::ScalarStep(from, to, x, kernel);
  }
};

}  // namespace kroqw
