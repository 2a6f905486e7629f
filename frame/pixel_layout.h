// Which samples of an interleaved pixel an operation takes: C1, C3, C4 and AC4.
#pragma once

namespace kroqw {

// The first `processedChannels` samples of every `pixelStride`. AC4 has four samples a pixel and processes three.
struct PixelLayout {
  int processedChannels;
  int pixelStride;  // samples

  bool operator==(const PixelLayout&) const = default;
};

inline constexpr PixelLayout kC1 = {1, 1}, kC3 = {3, 3}, kC4 = {4, 4}, kAC4 = {3, 4};

}  // namespace kroqw
