// The row walk of gamma correction, which treats every colour sample alike.
//
// A correction converts a row with Samples(src, dst, count) where all samples are colour, and with
// Pixels(src, dst, width) where every fourth is to be left alone.
#pragma once

#include "frame/checks.h"
#include "frame/image.h"

namespace kroqw::transforms {

template <class In, class Out>
inline void CorrectPlane(const auto& correction, Plane<In> src, Plane<Out> dst, ptrdiff_t count, ptrdiff_t height) {
  for (ptrdiff_t y = 0; y < height; ++y) correction.Samples(src.Row(y), dst.Row(y), count);
}

template <class In, class Out>
inline void CorrectRows(const auto& correction, Packed<In, 3> src, Packed<Out, 3> dst, ImageSize size) {
  CorrectPlane(correction, src, dst, ptrdiff_t{3} * size.width, size.height);
}

template <class In, class Out>
inline void CorrectRows(const auto& correction, const Planar<In, 3>& src, const Planar<Out, 3>& dst, ImageSize size) {
  for (size_t k = 0; k < 3; ++k) CorrectPlane(correction, src[k], dst[k], size.width, size.height);
}

template <class In, class Out>
inline void CorrectRows(const auto& correction, Packed<In, 3, Rgb, Fourth::Kept> src,
                        Packed<Out, 3, Rgb, Fourth::Kept> dst, ImageSize size) {
  for (ptrdiff_t y = 0; y < size.height; ++y) correction.Pixels(src.Row(y).samples, dst.Row(y).samples, size.width);
}

inline Status Correct(const auto& correction, const auto& src, const auto& dst, ImageSize size) {
  if (const Status error = CheckWithSteps(size, src, dst)) return error;
  CorrectRows(correction, src, dst, size);
  return StatusOk;
}

inline Status Correct(const auto& correction, const auto& image, ImageSize size) {
  return Correct(correction, image, image, size);
}

}  // namespace kroqw::transforms
