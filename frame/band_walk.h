// The walk of a region between a luma-chroma image and an image of whole pixels, in bands.
//
// A band is the rows that share one row of chroma (chroma_bands.h). The walk owns the loop over bands, the runs of
// columns that a Split gives each arithmetic, the vector and scalar steps over a run, and the lone last column of an
// odd row. A family gives only what it does with a group of rows, as a Groups:
//
//   kColumns                          the columns of a group: those that share a chroma sample
//   kVectorColumns                    the columns of a vector step
//   Vector(run, from, to, x)          converts the groups of a vector step, from column x on
//   Scalar(run, from, to, x)          converts the group at column x, as Vector would
//   Lone(run, from, to, x)            optional; converts the column x left over at the end of a run
//
// `run` is the arithmetic of the run. `from` and `to` are the band in each image: Band(band) of the luma-chroma
// image, and an array of rows of the other. Groups is copied afresh for each band, so that it may carry what a step
// hands to the next one along the band.
#pragma once

#include "frame/columns.h"
#include "frame/luma_chroma.h"

namespace kroqw {

template <size_t kRows, class Image>
inline auto BandOf(const Image& image, ptrdiff_t band) {
  if constexpr (Subsampled<Image>) {
    return image.Band(band);
  } else {
    return RowsOfBand<kRows>(image, band);
  }
}

// The rows of a band: those of the luma-chroma image.
template <class Src, class Dst>
constexpr size_t BandRows() {
  if constexpr (Subsampled<Src>) {
    return Src::kRows;
  } else {
    return Dst::kRows;
  }
}

// Converts the bands of `extent` whose arguments have been checked. `Arithmetic` may be a Split.
template <class Arithmetic, class Src, class Dst, class Groups>
KROQW_FLATTEN void WalkBands(Src src, Dst dst, Extent extent, Groups groups) {
  constexpr size_t kRows = BandRows<Src, Dst>();
  for (ptrdiff_t band = 0; band < extent.height / ptrdiff_t{kRows}; ++band) {
    const auto from = BandOf<kRows>(src, band);
    const auto to = BandOf<kRows>(dst, band);
    Groups groupsOfBand = groups;
    ForEachRun(Arithmetic{}, 0, extent.width, [&](const auto& run, ptrdiff_t begin, ptrdiff_t end) {
      ForEachColumn<Groups::kVectorColumns, Groups::kColumns>(
          begin, end, [&](ptrdiff_t x) { groupsOfBand.Vector(run, from, to, x); },
          [&](ptrdiff_t x) { groupsOfBand.Scalar(run, from, to, x); });
      if constexpr (requires { groupsOfBand.Lone(run, from, to, end); }) {
        if ((end - begin) % Groups::kColumns == 1) groupsOfBand.Lone(run, from, to, end - 1);
      }
    });
  }
}

}  // namespace kroqw
