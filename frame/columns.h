// How the columns of a row are shared between arithmetics, and between vector and scalar code.
//
// The two are independent. Which arithmetic a column gets is part of an export's result, and never changes. Whether
// vector or scalar code computes it cannot be seen, since every arithmetic has both forms.
#pragma once

#include <algorithm>
#include <cstddef>

namespace kroqw {

// Built with KROQW_SCALAR_STEPS, the walks take scalar steps wherever their kernel has them, so that a comparison of
// the two builds' results shows that nobody can tell which code computed a column.
#ifdef KROQW_SCALAR_STEPS
inline constexpr bool kScalarSteps = true;
#else
inline constexpr bool kScalarSteps = false;
#endif

// The column at which one arithmetic hands over to the next, given the row's width.
using Boundary = ptrdiff_t (*)(ptrdiff_t width);

template <ptrdiff_t kPixels>
constexpr ptrdiff_t WholeBlocks(ptrdiff_t width) {
  return width - width % kPixels;
}

// `Blocks` left of the boundary and `Tail` from it on. Either may be a Split itself.
template <Boundary kBoundary, class Blocks, class Tail>
struct Split {
  Blocks blocks;
  Tail tail;
};

// Adapter<Arithmetic>, or the Split of the adapted arithmetics.
template <template <class> class Adapter, class Arithmetic>
struct Adapt {
  using Type = Adapter<Arithmetic>;
};

template <template <class> class Adapter, Boundary kBoundary, class Blocks, class Tail>
struct Adapt<Adapter, Split<kBoundary, Blocks, Tail>> {
  using Type = Split<kBoundary, typename Adapt<Adapter, Blocks>::Type, typename Adapt<Adapter, Tail>::Type>;
};

// Calls run(arithmetic, begin, end) for each run of columns that has one arithmetic.
template <class Arithmetic, class Run>
inline void ForEachRun(const Arithmetic& arithmetic, ptrdiff_t begin, ptrdiff_t end, Run run) {
  run(arithmetic, begin, end);
}

template <Boundary kBoundary, class Blocks, class Tail, class Run>
inline void ForEachRun(const Split<kBoundary, Blocks, Tail>& split, ptrdiff_t begin, ptrdiff_t end, Run run) {
  const ptrdiff_t boundary = kBoundary(end);
  ForEachRun(split.blocks, begin, boundary, run);
  ForEachRun(split.tail, boundary, end, run);
}

// Calls vectorStep(x) while kVectorPixels remain, then scalarStep(x) while kScalarPixels do.
template <ptrdiff_t kVectorPixels, ptrdiff_t kScalarPixels = 1, class VectorStep, class ScalarStep>
inline void ForEachColumn(ptrdiff_t begin, ptrdiff_t end, VectorStep vectorStep, ScalarStep scalarStep) {
  static_assert(kVectorPixels % kScalarPixels == 0, "scalar steps cover the columns of a vector step");
  ptrdiff_t x = begin;
  if constexpr (!kScalarSteps) {
    for (; x <= end - kVectorPixels; x += kVectorPixels) vectorStep(x);
  }
  for (; x <= end - kScalarPixels; x += kScalarPixels) scalarStep(x);
}

// Calls block(x) for blocks of kPixels that cover the columns, of which the last may overlap the one before it. Where
// not even one block fits, calls pixel(x) for each column. Not for use in place.
template <ptrdiff_t kPixels>
inline void CoverColumns(ptrdiff_t begin, ptrdiff_t end, auto block, auto pixel) {
  if (kScalarSteps || end - begin < kPixels) {
    for (ptrdiff_t x = begin; x < end; ++x) pixel(x);
  } else {
    for (ptrdiff_t x = begin; x < end; x += kPixels) block(std::min(x, end - kPixels));
  }
}

}  // namespace kroqw
