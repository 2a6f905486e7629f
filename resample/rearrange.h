// The conversions that compute nothing: every byte written is a byte of the source.
#pragma once

#include "frame/checks.h"
#include "resample/bands.h"
#include "resample/streaming.h"

namespace kroqw::resample {

// The chroma rows of a band in sampling kTo, from its rows in sampling kFrom.
template <Sampling kFrom, Sampling kTo>
inline auto Resampled(const auto& rows) {
  if constexpr (kFrom == kTo || (kFrom == k422 && kTo == k420)) {
    return std::array{rows[0]};
  } else if constexpr (kFrom == k420 && kTo == k422) {
    return std::array{rows[0], rows[0]};
  } else if constexpr (kFrom == k422 && kTo == k411) {
    return std::array{EveryOtherChroma<0>(rows[0])};
  } else if constexpr (kFrom == k411 && kTo == k422) {
    return std::array{ZipChroma(rows[0], rows[0])};
  } else if constexpr (kFrom == k411 && kTo == k420) {
    return std::array{ZipChroma(rows[0], rows[1])};  // rows are traded for columns, so that nothing is lost
  } else {
    static_assert(kFrom == k420 && kTo == k411);
    return std::array{EveryOtherChroma<0>(rows[0]), EveryOtherChroma<1>(rows[0])};
  }
}

// The smallest block that is whole in both images.
template <class Src, class Dst>
inline constexpr Sampling kCommonBlock = {std::max(Src::kSampling.columns, Dst::kSampling.columns),
                                          std::max(Src::kSampling.rows, Dst::kSampling.rows)};

// A band here is the block common to both samplings, moved in runs of bytes. A move has no arithmetic to split, no
// scalar form and no lone column, so of frame/band_walk.h it would take the loop over bands alone.
template <class Src, class Dst>
KROQW_FLATTEN void RearrangeRows(Src src, Dst dst, ImageSize region, auto stores) {
  constexpr int kRows = kCommonBlock<Src, Dst>.rows;
  constexpr int kRowsIn = kRows / Src::kSampling.rows, kRowsOut = kRows / Dst::kSampling.rows;
  for (ptrdiff_t band = 0; band < region.height / kRows; ++band) {
    const auto from = ChromaRows<kRowsIn>(src, band * kRowsIn);
    const auto makeChroma = [&](auto at) { return Resampled<Src::kSampling, Dst::kSampling>(LoadAll(from, at)); };
    ConvertBand(src, dst, Band<kRows>{band * kRows, band * kRowsOut}, region.width, makeChroma, stores);
  }
}

// Between two packings no byte leaves its pair of pixels, so luma and chroma need not be taken apart.
template <PackedOrder kFrom, PackedOrder kTo>
KROQW_FLATTEN void RearrangeRows(PackedLumaChroma<const uint8_t, kFrom> src, PackedLumaChroma<uint8_t, kTo> dst,
                                 ImageSize region, auto stores) {
  const auto repack = [](U8x16 v) {
    if constexpr (OrderOf(kFrom) == OrderOf(kTo)) {
      return SwapBytes(v);
    } else {
      static_assert(LumaByte(kFrom) == 0 && LumaByte(kTo) == 0);
      const U32x4 chroma = As<U32x4>(v) & 0xff00ff00;
      return As<U8x16>((As<U32x4>(v) ^ chroma) | chroma << 16 | chroma >> 16);
    }
  };
  for (ptrdiff_t y = 0; y < region.height; ++y) {
    ForEachBlock<kCacheLine, 2>(0, region.width, [&, from = PixelRow(src, y), to = PixelRow(dst, y)](auto at) {
      to.Store(at, Bytewise(repack, from.Load(at)), stores);
    });
  }
}

// Whether a height below 1 is an error, or a region with nothing to convert.
enum HeightRule { NeedsRows, AnyHeight };

// Converts the whole blocks of the region; there must be one.
template <class Streaming = NeverStreams, class Src, class Dst>
inline Status Rearrange(const Src& src, const Dst& dst, ImageSize size, HeightRule heightRule = NeedsRows) {
  constexpr Sampling kBlock = kCommonBlock<Src, Dst>;
  const ImageSize minimum = {kBlock.columns, heightRule == AnyHeight ? kAnySize : kBlock.rows};
  if (const Status error = CheckArguments({.minimum = minimum}, size, src, dst)) return error;
  if (size.height < 1) return StatusOk;

  const ImageSize region = InWholeBlocks(size, kBlock);
  const bool streams = Streaming::Applies(src, dst, region);
  if constexpr (kCopiesLumaPlane<Src, Dst>) {
    CopyPlane8u(src.luma, dst.luma, region, streams);
    RearrangeRows(src, dst, region, Cached{});
  } else if (streams) {
    RearrangeRows(src, dst, region, Streamed{});
    StoreFence();
  } else {
    RearrangeRows(src, dst, region, Cached{});
  }
  return StatusOk;
}

}  // namespace kroqw::resample
