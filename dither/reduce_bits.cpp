// The reductions to fewer levels, and the size of their work buffer.
#include "dither/diffusion.h"
#include "dither/ordered.h"
#include "dither/request.h"
#include "dither/work_buffer.h"
#include "frame/checks.h"
#include "kroqw/dither.h"

using namespace kroqw;
using namespace kroqw::dither;

namespace {

// A percentage of a level step, both ends included: in the Bayer method, 100 moves a threshold by
// up to one whole step either way.
bool IsNoiseLevel(int noiseLevel) { return noiseLevel >= 0 && noiseLevel <= 100; }
// Relies on the order of the enumeration. A type added to it has to lie between these two to be
// accepted, and needs a case in the switch of ReduceBits, which has no default: without one, the
// call would report success and write nothing.
bool IsDitherType(DitherType ditherType) { return ditherType >= DitherNone && ditherType <= DitherBayer; }

// Every entry point below ends here. Src and Dst are deduced from the planes, while the layout
// stays a run-time value, so the four layouts of a type pair share one instantiation. All checks
// come before the first pixel is written, and their order decides which status a call with several
// bad arguments gets.
template <class Src, class Dst>
[[gnu::noinline]] Status ReduceBits(Layout layout, Plane<const Src> src, Plane<Dst> dst, ImageSize size, int noiseLevel,
                                    DitherType ditherType, int levels, uint8_t* workBuffer) {
  if (const Status error = CheckArguments({}, size, src, dst)) return error;
  if (!IsNoiseLevel(noiseLevel)) return StatusBadNoiseLevel;
  // From 2 to 256 levels for a byte, and up to 65536 for 16 bits. A single level would make
  // maxLevel 0, by which LevelQuantiser::For divides.
  if (levels < 2 || levels > kMaxCode<Dst> + 1) return StatusBadDitherLevels;
  if (!IsDitherType(ditherType)) return StatusBadDitherType;
  // A null buffer is accepted where the method needs no memory. The size comes from the same
  // function as in kroiReduceBitsGetBufferSize, so the two agree on when that is. Noise level and
  // type are already known to be in range here.
  if (!workBuffer && WorkBuffer::Size(size.width, noiseLevel, ditherType) > 0) return StatusNullPointer;

  // These two cases walk the rows by the steps exactly as the caller gave them, in bytes. The rest
  // go through WholeSamples first. The planes are copies, so nothing changes for the caller, but
  // the adjustment has to come before the request is built, which copies them again.
  const bool takesByteSteps = ditherType == DitherNone || (ditherType == DitherBayer && layout == kC4);
  if (!takesByteSteps) {
    src.step = WholeSamples<Src>(src.step);
    dst.step = WholeSamples<Dst>(dst.step);
  }

  // From here on the highest level number is used instead of the count: 4 levels become maxLevel
  // 3, and a byte's level step 255 / 3 = 85.
  const Request<Src, Dst> request = {src, dst, size, layout, levels - 1, noiseLevel, {workBuffer}};
  switch (ditherType) {
    // Ignores the noise level, although it has been checked like any other.
    case DitherNone: ReduceBitsNone(request); break;
    case DitherFloydSteinberg: ReduceBitsFloydSteinberg(request); break;
    case DitherJarvisJudiceNinke: ReduceBitsJarvisStucki(request, kJarvisJudiceNinkeWeights); break;
    case DitherStucki: ReduceBitsJarvisStucki(request, kStuckiWeights); break;
    // Without noise the thresholds are the same few rows over and over, so no tables are built.
    // With noise, ReduceBitsOrderedNoise builds them in the work buffer, which the null check
    // above has therefore to cover.
    case DitherBayer: noiseLevel == 0 ? ReduceBitsOrdered(request) : ReduceBitsOrderedNoise(request); break;
  }
  return StatusOk;
}

}  // namespace

// Gives the bytes that `workBuffer` must hold in a reduction of the same width, noise level and
// type. On any error `bufferSize` is left as it was.
Status kroiReduceBitsGetBufferSize(ChannelLayout layout, ImageSize roiSize, int noiseLevel, DitherType ditherType,
                                   int* bufferSize) {
  if (!bufferSize) return StatusNullPointer;
  // The height is not looked at, because the size does not depend on it.
  if (roiSize.width < 1) return StatusBadSize;
  // The layout is checked but does not enter the size either, so one buffer serves all four
  // layouts of a request.
  if (layout != ChannelLayoutC1 && layout != ChannelLayoutC3 && layout != ChannelLayoutC4 &&
      layout != ChannelLayoutAC4) {
    return StatusBadChannelLayout;
  }
  if (!IsNoiseLevel(noiseLevel)) return StatusBadNoiseLevel;
  if (!IsDitherType(ditherType)) return StatusBadDitherType;
  const int64_t bytes = WorkBuffer::Size(roiSize.width, noiseLevel, ditherType);
  // The size is worked out in 64 bits and has to be compared before the cast, which would
  // otherwise cut it to a wrong, possibly negative, number.
  if (bytes > INT32_MAX) return StatusSizeTooLarge;
  *bufferSize = static_cast<int>(bytes);
  return StatusOk;
}

// With 4 levels the codes are 0, 85, 170 and 255. With 2 levels and no dithering, 127 / 255 stays
// below the half step of 0.5 and gives 0, while 128 / 255 exceeds it and gives 255.
Status kroiReduceBits_8u_C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                             int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC1, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

// In the Bayer method the three samples of a pixel share one threshold, which StoreForSamples
// repeats for them, so a grey pixel stays grey.
Status kroiReduceBits_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                             int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC3, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

// The layout for which the Bayer method, too, keeps the caller's steps in bytes.
Status kroiReduceBits_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                             int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                              int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kAC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels,
                    workBuffer);
}

// A level need not be a whole code: with 3 levels the middle one is 32767.5, which is truncated to
// 32767. The integer shortcuts are for byte destinations, so this pair is always reduced in floats
// when undithered or with Bayer thresholds.
Status kroiReduceBits_16u_C1R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                              int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC1, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                              int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC3, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_16u_C4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                              int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                               int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kAC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels,
                    workBuffer);
}

// Values are counted from the lowest sample, so -32768 is black and 32767 is white. With 2 levels
// the output holds just these two.
Status kroiReduceBits_16s_C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                              int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC1, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                              int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC3, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_16s_C4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                              int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                               int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kAC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels,
                    workBuffer);
}

// With 4 levels and Bayer thresholds the second level is 21845, and scaling by 1 / 256 keeps its
// high byte: 85.33 becomes 85. At 256 levels, undithered and Bayer requests can run in 16-bit
// integers if the caller's rounding mode is to nearest or upward.
Status kroiReduceBits_16u8u_C1R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC1, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

// With Bayer noise, this layout stays in floats even at 256 levels, since the integer path there
// is for kC1 only.
Status kroiReduceBits_16u8u_C3R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC3, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_16u8u_C4R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_16u8u_AC4R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                 int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kAC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels,
                    workBuffer);
}

// Unlike 16u8u, this pair takes part in the rounding that comes with Bayer noise. It adds half a
// unit of the source, which is only 1 / 512 of a code.
Status kroiReduceBits_16s8u_C1R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC1, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_16s8u_C3R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC3, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

// For this layout, that addition is left out and codes are truncated with noise as without.
Status kroiReduceBits_16s8u_C4R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_16s8u_AC4R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                 int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kAC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels,
                    workBuffer);
}

// White is 1.0. With 3 levels the middle one is 0.5 * 255 = 127.5, which gives 127 without noise,
// but 128 in the Bayer method with noise, where half a code is added before truncating.
Status kroiReduceBits_32f8u_C1R(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC1, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_32f8u_C3R(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC3, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

// Here the middle one of 3 levels gives 127 with Bayer noise as well, because kC4 is never
// rounded.
Status kroiReduceBits_32f8u_C4R(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_32f8u_AC4R(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                 int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kAC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels,
                    workBuffer);
}

// The same rule at 16 bits: the middle one of 3 levels is 32767.5, so 32767 without noise and
// 32768 with Bayer noise.
Status kroiReduceBits_32f16u_C1R(const float* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                 int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC1, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_32f16u_C3R(const float* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                 int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC3, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_32f16u_C4R(const float* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                 int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_32f16u_AC4R(const float* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                  int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kAC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels,
                    workBuffer);
}

// Codes are counted from -32768, so 0.0 gives -32768 and 1.0 gives 32767. The middle one of 3
// levels has the code 32767, stored as -1, or with Bayer noise 32768, stored as 0.
Status kroiReduceBits_32f16s_C1R(const float* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                 int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC1, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_32f16s_C3R(const float* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                 int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC3, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

// Without rounding for kC4, the middle one of 3 levels is stored as -1 whether the Bayer method
// has noise or not.
Status kroiReduceBits_32f16s_C4R(const float* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                 int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels, workBuffer);
}

Status kroiReduceBits_32f16s_AC4R(const float* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                  int noiseLevel, DitherType ditherType, int levels, uint8_t* workBuffer) {
  return ReduceBits(kAC4, Plane{src, srcStep}, Plane{dst, dstStep}, roiSize, noiseLevel, ditherType, levels,
                    workBuffer);
}
