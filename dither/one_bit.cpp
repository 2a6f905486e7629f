// Grey bytes to packed bits.
#include "dither/wavefront.h"
#include "dither/work_buffer.h"
#include "frame/checks.h"
#include "frame/columns.h"
#include "frame/image.h"
#include "kroqw/dither.h"

using namespace kroqw;
using namespace kroqw::dither;

namespace {

// In each half, the byte that its eight pixels make.
I32x4 BitsAbove(U8x16 pixels, uint8_t threshold) {
  constexpr U8x16 kBitOfPixel = {128, 64, 32, 16, 8, 4, 2, 1, 128, 64, 32, 16, 8, 4, 2, 1};
  // SubtractSaturated leaves 0 for a pixel at or below the threshold, so the inverted comparison
  // marks those strictly above it. Each mark keeps only its pixel's own bit, so a sum never
  // carries: with threshold 100, the pixels 101, 100, 200 and five zeros make 128 + 32 = 160.
  return As<I32x4>(SumBytes(~As<U8x16>(SubtractSaturated(pixels, Splat<U8x16>(threshold)) == 0) & kBitOfPixel));
}

// Some pixels that do not fill their byte, from its bit `offset` on, counting from the top.
void PackPartOfByte(const uint8_t* pixels, int count, uint8_t threshold, uint8_t* byte, int offset) {
  // Leaves before touching the byte, which can lie past the end of the row when whole bytes fill
  // it exactly.
  if (count == 0) return;
  unsigned bits = 0;
  for (int k = 0; k < count; ++k) bits = 2 * bits + (pixels[k] > threshold);
  // With offset 3 and count 2 the shift is 3 and the mask 0x18, so the other six bits of the byte
  // keep what they held.
  const int shift = 8 - offset - count;
  *byte = static_cast<uint8_t>((*byte & ~(((1u << count) - 1) << shift)) | bits << shift);
}

// Sets `count` bits of a row, from `firstBit` on, to whether their pixels are above the threshold.
KROQW_FLATTEN void PackBits(const uint8_t* pixels, ptrdiff_t count, uint8_t threshold, uint8_t* row, size_t firstBit) {
  const int offset = firstBit % 8;
  // The pixels up to the next byte boundary: 5 for offset 3, none for offset 0. A run that ends
  // sooner stops at its own count, and the steps below then have no pixels left.
  const int leading = static_cast<int>(Min<ptrdiff_t>(-offset & 7, count));
  PackPartOfByte(pixels, leading, threshold, row + firstBit / 8, offset);
  pixels += leading;
  count -= leading;

  uint8_t* bytes = row + (firstBit + leading) / 8;
  const auto eightBytes = [&](ptrdiff_t k) {
    const auto two = [&](int pair) { return BitsAbove(Load<U8x16>(pixels + 8 * k + 16 * pair), threshold); };
    // Each pair leaves its two bytes in 32-bit lanes 0 and 2, so it takes two rounds of narrowing
    // to close the gaps. The sums are at most 255, so none is changed on the way.
    const I16x8 words =
        Narrow<int16_t>(As<I32x4>(Narrow<int16_t>(two(0), two(1))), As<I32x4>(Narrow<int16_t>(two(2), two(3))));
    StoreLow(bytes + k, Narrow<uint8_t>(words, words));
  };
  const auto oneByte = [&](ptrdiff_t k) {
    StoreLow<1>(bytes + k, BitsAbove(LoadLow<U8x16>(pixels + 8 * k), threshold));
  };
  // The columns counted here are destination bytes, not pixels, hence the factor of 8 in both
  // lambdas.
  ForEachColumn<8>(0, count / 8, eightBytes, oneByte);
  PackPartOfByte(pixels + WholeBlocks<8>(count), count % 8, threshold, bytes + count / 8, 0);
}

// Stucki's weights in integers. Values and thresholds have 13 fractional bits, and errors 3.
struct StuckiKernel {
  using Error = int32_t;
  static constexpr int kReach = 2;
  static constexpr int kValueBits = 13, kErrorBits = 3;
  static constexpr int kScale = 23;         // 1024 / 42 is nearer 24, so some of each error is lost
  static constexpr int kWhiteError = 2047;  // not 255 * 8

  static int32_t Outside() { return -1; }

  Outcome<int32_t> operator()(auto errorAt, I32x4 sample, I32x4 threshold) const {
    const auto bothSides = [&](int up, int dx) { return errorAt(up, -dx) + errorAt(up, dx); };
    // Errors are gathered from finished neighbours. The weights add up to 42, so 42 * 23 = 966
    // parts in 1024 are passed on. An error of one grey level is stored as 8, and at weight 8 it
    // adds 8 * 8 * 23 = 1472 to a value where one level is 8192.
    const I32x4 sum = bothSides(2, 2) + 2 * (bothSides(1, 2) + bothSides(2, 1)) +
                      4 * (errorAt(2, 0) + bothSides(1, 1) + errorAt(0, -2)) + 8 * (errorAt(1, 0) + errorAt(0, -1));
    const I32x4 value = sample * (1 << kValueBits) + kScale * sum;
    const I32x4 isWhite = value > threshold;
    // A true lane is -1, so the mask gives 2047 or 0. Sample 200 without errors, at threshold 128,
    // has the value 1638400, turns white and leaves 1600 - 2047 = -447.
    const I32x4 error = (value >> (kValueBits - kErrorBits)) - (isWhite & kWhiteError);
    // Places outside the image pass on no error. Their mark of -1 cannot be mistaken for a pixel,
    // since bytes read as 0 to 255.
    return {isWhite, error & (sample != Outside())};
  }
};

struct BitLines {
  using Line = ptrdiff_t;

  Plane<const uint8_t> src;
  Plane<uint8_t> dst;
  int bitOffset, height;

  ptrdiff_t Count() const { return height; }
  Line At(ptrdiff_t y) const { return y; }

  static bool TakesRuns() { return false; }

  void Read(Line y, ptrdiff_t x, ptrdiff_t count, Cells<int32_t> samples, Cells<int32_t> /*thresholds*/) const {
    const uint8_t* pixels = src.Row(y) + x;
#pragma GCC unroll 8
    for (ptrdiff_t k = 0; k < count; ++k) samples[k] = pixels[k];
  }

  void Write(Line y, ptrdiff_t x, ptrdiff_t count, Cells<const int32_t> codes) const {
    // Holds one strip, so `count` must not exceed kStripSteps.
    uint8_t isWhite[kStripSteps];
#pragma GCC unroll 8
    for (ptrdiff_t k = 0; k < count; ++k) isWhite[k] = static_cast<uint8_t>(codes[k]);
    // The kernel's -1 has become 255 and its 0 stayed 0, so threshold 0 separates them. Two strips
    // may meet inside a byte, as PackBits keeps the bits outside its run.
    PackBits(isWhite, count, 0, dst.Row(y), bitOffset + x);
  }
};

}  // namespace

Status kroiReduceBits_8u1u_C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, int dstBitOffset,
                               ImageSize roiSize, int /*reserved1*/, int /*reserved2*/, DitherType ditherType,
                               uint8_t threshold, uint8_t* workBuffer) {
  const Plane from{src, srcStep};
  const Plane to{dst, dstStep};
  if (const Status error = CheckArguments({}, roiSize, from, to)) return error;
  if (dstBitOffset < 0) return StatusBadSize;
  if (ditherType != DitherNone && ditherType != DitherStucki) return StatusBadDitherType;
  if (ditherType == DitherStucki && !workBuffer) return StatusNullPointer;

  // Only the place within a byte counts: an offset of 11 acts as 3.
  const int bitOffset = dstBitOffset % 8;
  if (ditherType == DitherNone) {
    for (ptrdiff_t y = 0; y < roiSize.height; ++y)
      PackBits(from.Row(y), roiSize.width, threshold, to.Row(y), bitOffset);
  } else {
    // The threshold gets the same 13 fractional bits as the kernel's values, or the two could not
    // be compared.
    RunWavefront(StuckiKernel{}, threshold << StuckiKernel::kValueBits, BitLines{from, to, bitOffset, roiSize.height},
                 roiSize.width, WorkBuffer(workBuffer).ErrorRows<int32_t>(0));
  }
  return StatusOk;
}
