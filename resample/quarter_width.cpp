// Between planar 4:2:0 and the samplings whose chroma is a quarter of the width, with interpolation.
//
// Columns here are those of the narrower chroma plane, so each has two samples in a row of the 4:2:0 plane. Means round
// up left of a fixed column and down from it on.
#include "frame/checks.h"
#include "frame/columns.h"
#include "kroqw/resample.h"
#include "resample/averages.h"
#include "resample/bands.h"
#include "resample/streaming.h"

using namespace kroqw;
using namespace kroqw::resample;

namespace {

using Source = Plane<const uint8_t>;
using Destination = Plane<uint8_t>;

auto LoadEvenSamples(const uint8_t* row, auto at) {
  return EveryOther<0>(Recast<uint8_t>(SampleRow<const uint8_t, uint16_t>{row}.Load(at)));
}

void StoreZipped(uint8_t* row, auto at, const auto& even, const auto& odd) {
  SampleRow<uint8_t, uint16_t>{row}.Store(at, Recast<uint16_t>(Zip(even, odd)));
}

// The samples of a block of at most a vector, and their right neighbours. The last of a row is its own neighbour.
template <int kCount>
std::array<Run<uint8_t, kCount>, 2> LoadWithNeighbours(const uint8_t* row, Block<1, kCount> at, bool endsRow) {
  auto own = SampleRow<const uint8_t>{row}.Load(at);
  if (!endsRow) return {own, SampleRow<const uint8_t>{row + 1}.Load(at)};
  const auto lastLane = As<U8x16>(MakeArray<kVectorBytes>([](int k) -> uint8_t { return k == kCount - 1 ? 0xff : 0; }));
  return {own, Bytewise([&](U8x16 v) { return ShiftLanesDown<1>(v) | (v & lastLane); }, own)};
}

// Calls step(block, average, endsRow) along a row that is doubled in width. The last 1 to 16 columns round down.
void ForEachWidenedBlock(ptrdiff_t columns, auto step) {
  const ptrdiff_t boundary = WholeBlocks<kVectorBytes>(columns - 1);
  for (ptrdiff_t x = 0; x < boundary; x += kVectorBytes) step(Block<1, kVectorBytes>{x}, AverageUp, false);
  ForEachBlock<kVectorBytes, 1>(boundary, columns,
                                [&](auto at) { step(at, AverageDown, at.first + at.kColumns == columns); });
}

void WidenRow(const uint8_t* from, uint8_t* to, ptrdiff_t columns) {
  ForEachWidenedBlock(columns, [&](auto at, auto average, bool endsRow) {
    auto [own, right] = LoadWithNeighbours(from, at, endsRow);
    StoreZipped(to, at, own, Bytewise(average, own, right));
  });
}

// `height` is that of the image in all four.

KROQW_FLATTEN void ChromaPlane411To420(Source src, Destination dst, ptrdiff_t columns, ptrdiff_t height) {
  for (ptrdiff_t j = 0; j < height / 2; ++j) WidenRow(src.Row(2 * j), dst.Row(j), columns);
}

KROQW_FLATTEN void ChromaPlane1620To420(Source src, Destination dst, ptrdiff_t columns, ptrdiff_t height) {
  const ptrdiff_t last = height / 4 - 1;
  for (ptrdiff_t j = 0; j < last; ++j) {
    ForEachWidenedBlock(columns, [&](auto at, auto average, bool endsRow) {
      auto [upper, upperRight] = LoadWithNeighbours(src.Row(j), at, endsRow);
      auto [lower, lowerRight] = LoadWithNeighbours(src.Row(j + 1), at, endsRow);
      auto upperMean = Bytewise(average, upper, upperRight), lowerMean = Bytewise(average, lower, lowerRight);
      StoreZipped(dst.Row(2 * j), at, upper, upperMean);
      StoreZipped(dst.Row(2 * j + 1), at, Bytewise(average, upper, lower), Bytewise(average, upperMean, lowerMean));
    });
  }
  WidenRow(src.Row(last), dst.Row(2 * last), columns);
  // The last row is not interpolated, not even horizontally.
  ForEachBlock<kVectorBytes, 1>(0, columns, [&](auto at) {
    auto samples = SampleRow<const uint8_t>{src.Row(last)}.Load(at);
    StoreZipped(dst.Row(2 * last + 1), at, samples, samples);
  });
}

KROQW_FLATTEN void ChromaPlane420To1620(Source src, Destination dst, ptrdiff_t columns, ptrdiff_t height) {
  for (ptrdiff_t j = 0; j < height / 4; ++j) {
    const SampleRow<uint8_t> to = {dst.Row(j)};
    ForEachBlock<32, 1>(0, columns, [&](auto at) { to.Store(at, LoadEvenSamples(src.Row(2 * j), at)); });
  }
}

KROQW_FLATTEN void ChromaPlane420To411(Source src, Destination dst, ptrdiff_t columns, ptrdiff_t height) {
  const ptrdiff_t last = height / 2 - 1, boundary = WholeBlocks<32>(columns);
  for (ptrdiff_t j = 0; j <= last; ++j) {
    const SampleRow<uint8_t> even = {dst.Row(2 * j)}, odd = {dst.Row(2 * j + 1)};
    const auto step = [&](auto at, auto average) {
      auto upper = LoadEvenSamples(src.Row(j), at), lower = LoadEvenSamples(src.Row(std::min(j + 1, last)), at);
      even.Store(at, upper);
      odd.Store(at, Bytewise(average, upper, lower));
    };
    for (ptrdiff_t x = 0; x < boundary; x += 32) step(Block<1, 32>{x}, AverageUp);
    ForEachBlock<kVectorBytes, 1>(boundary, columns, [&](auto at) { step(at, AverageDown); });
  }
}

// A size that is not whole blocks is refused, not reduced.
Status ResamplePlanes(const auto& src, const auto& dst, ImageSize size, auto convertPlane, int blockRows = 4) {
  if (const Status error = CheckArguments({.minimum = {4, blockRows}}, size, src, dst)) return error;
  if (size.width % 4 != 0 || size.height % blockRows != 0) return StatusBadSize;
  CopyPlane8u(src.luma, dst.luma, size, StreamsLumaAboveMegabyte::Applies(src, dst, size));
  convertPlane(src.chroma.cb, dst.chroma.cb, size.width / 4, size.height);
  convertPlane(src.chroma.cr, dst.chroma.cr, size.width / 4, size.height);
  return StatusOk;
}

}  // namespace

Status kroiYCbCr1620To420_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                 const int dstStep[3], ImageSize roiSize) {
  return ResamplePlanes(ThreePlanes<k1620>(src, srcStep), ThreePlanes<k420>(dst, dstStep), roiSize,
                        ChromaPlane1620To420);
}

Status kroiYCbCr411To420_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                const int dstStep[3], ImageSize roiSize) {
  return ResamplePlanes(ThreePlanes<k411>(src, srcStep), ThreePlanes<k420>(dst, dstStep), roiSize, ChromaPlane411To420);
}

Status kroiYCbCr420To1620_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                 const int dstStep[3], ImageSize roiSize) {
  return ResamplePlanes(ThreePlanes<k420>(src, srcStep), ThreePlanes<k1620>(dst, dstStep), roiSize,
                        ChromaPlane420To1620);
}

Status kroiYCbCr420To411_8u_P3R(const uint8_t* const src[3], const int srcStep[3], uint8_t* const dst[3],
                                const int dstStep[3], ImageSize roiSize) {
  return ResamplePlanes(ThreePlanes<k420>(src, srcStep), ThreePlanes<k411>(dst, dstStep), roiSize, ChromaPlane420To411,
                        /*blockRows=*/2);
}
