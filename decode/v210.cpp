// v210, the packed 10-bit 4:2:2 format, to 16-bit samples.
//
// A row is a stream of 10-bit fields in the order Cb Y Cr Y, three to a 32-bit word, so that six pixels fill a group of
// four words. Vector code takes four groups at a time, one a lane. The fields of a group, numbered as in `Field`:
//
//   word 0: Cb0 Y0 Cr0   word 1: Y1 Cb2 Y2   word 2: Cr2 Y3 Cb4   word 3: Y4 Cr4 Y5   (first field in the low bits)
//
// so that pixel x has its luma in field 2x + 1, and its Cb and Cr in fields 4 (x / 2) and 4 (x / 2) + 2.
#include "frame/checks.h"
#include "frame/columns.h"
#include "frame/image.h"
#include "frame/simd/arithmetic.h"
#include "kroqw/decode.h"

using namespace kroqw;

namespace {

constexpr int kGroupPixels = 6;
constexpr int kBlockPixels = 4 * kGroupPixels;
constexpr int32_t kLargest = (1 << 10) - 1;  // of a field
constexpr int32_t kNeutral = 1 << 9;         // the chroma of grey
static_assert(kLargest == 1023 && kNeutral == 512);

// Field n of a row. Reads only the word that holds it.
int32_t Field(const uint32_t* row, ptrdiff_t n) { return (Load<int32_t>(row + n / 3) >> (n % 3 * 10)) & kLargest; }

// The twelve fields of each of the four groups from pixel x on.
// lanes: words[j] holds word j of groups 0 1 2 3; fields[n] holds field n (Cb0 Y0 Cr0 Y1 ...) of groups 0 1 2 3
std::array<I32x4, 12> LoadFields(const uint32_t* row, ptrdiff_t x) {
  const auto words = LoadInterleaved<int32_t, 4>(row + x / kGroupPixels * 4);
  return MakeArray<12>([&](int n) { return (words[n / 3] >> (n % 3 * 10)) & kLargest; });
}

// R, G and B before rounding. The last pixel of an odd row sums its green in another order. The weights are BT.709's
// for studio-range RGB (those of CoefficientSetBt709Hdtv.inverse) in single precision.
template <bool kLone = false, class L>
auto RealColour(L luma, L cb, L cr) {
  const auto y = ToFloat(luma), blue = ToFloat(cb - kNeutral), red = ToFloat(cr - kNeutral);
  const auto green = kLone ? (y + -0.183f * blue) + -0.459f * red : (-0.459f * red + -0.183f * blue) + y;
  return std::array{1.54f * red + y, green, 1.816f * blue + y};
}

// Halves round up. The addition could carry a value across an integer only from the float just below 0.5, which no
// pixel gives.
auto RoundHalfUp(auto value) { return Truncate(value + 0.5f); }

template <ChannelOrder kOrder>
void StoreColourBlock(uint16_t* to, const std::array<I32x4, 12>& fields) {
  const auto sample = [&](int n) {
    const int x = n / 3, pair = x / 2 * 4;
    return RoundHalfUp(
        RealColour(fields[2 * x + 1], fields[pair], fields[pair + 2])[kOrder == Bgr ? 2 - n % 3 : n % 3]);
  };
  const auto samples = [&](int low, int high) {
    return Clamp(Narrow<int16_t>(sample(low), sample(high)), 0, kLargest);
  };
  // A group's 18 samples are two whole vectors and one more pair. Below, sample n (channel n % 3 of pixel n / 3) of
  // group g is sn.g, and the lanes are
  //   a = sn.0 sn.1 sn.2 sn.3 s(n+2).0 ... s(n+2).3,   b the same for n + 1 and n + 3
  //   a and b interleaved: (sn.0 s(n+1).0) (sn.1 s(n+1).1) ... and (s(n+2).0 s(n+3).0) ..., pairs in 32-bit lanes
  //   those pairs, and c and d's, transposed: groups[g] = sn.g s(n+1).g ... s(n+7).g, ready to store
  Repeat<2>([&](int half) {
    const int n = 8 * half;
    const I16x8 a = samples(n, n + 2), b = samples(n + 1, n + 3), c = samples(n + 4, n + 6), d = samples(n + 5, n + 7);
    const auto groups = Interleave(std::array{As<I32x4>(InterleaveLow(a, b)), As<I32x4>(InterleaveHigh(a, b)),
                                              As<I32x4>(InterleaveLow(c, d)), As<I32x4>(InterleaveHigh(c, d))});
    Repeat<4>([&](int group) { Store(to + 18 * group + n, groups[group]); });
  });
  const I16x8 last = samples(16, 17);
  const auto pairs = As<I32x4>(InterleaveLow(last, ShiftLanesDown<4>(last)));  // lanes: (s16.g s17.g) of g = 0 1 2 3
  Repeat<4>([&](int group) { Store(to + 18 * group + 16, pairs[group]); });
}

// Blocks start at whole groups, so a partial last group goes pixel by pixel.
void ForEachBlockAndPixel(ptrdiff_t width, auto blockStep, auto pixelStep) {
  const ptrdiff_t groupsEnd = WholeBlocks<kGroupPixels>(width);
  CoverColumns<kBlockPixels>(0, groupsEnd, blockStep, pixelStep);
  for (ptrdiff_t x = groupsEnd; x < width; ++x) pixelStep(x);
}

template <ChannelOrder kOrder>
void DecodeColourRow(const uint32_t* src, uint16_t* dst, ptrdiff_t width) {
  const auto vectorStep = [&](ptrdiff_t x) { StoreColourBlock<kOrder>(dst + 3 * x, LoadFields(src, x)); };
  const auto scalarStep = [&](ptrdiff_t x) {
    const int32_t luma = Field(src, 2 * x + 1), cb = Field(src, x / 2 * 4), cr = Field(src, x / 2 * 4 + 2);
    const auto rgb = x >= WholeBlocks<2>(width) ? RealColour<true>(luma, cb, cr) : RealColour(luma, cb, cr);
    PackedRow<uint16_t, 3, kOrder>{dst}.Put(
        x, MakeArray<3>([&](int k) -> uint16_t { return Clamp(RoundHalfUp(rgb[k]), 0, kLargest); }));
  };
  ForEachBlockAndPixel(width, vectorStep, scalarStep);
}

void DecodeGrayRow(const uint32_t* src, uint16_t* dst, ptrdiff_t width) {
  const auto vectorStep = [&](ptrdiff_t x) {
    const auto fields = LoadFields(src, x);
    // lanes: channel p holds (Y(2p) Y(2p+1)) of groups 0 1 2 3, in 32 bits; interleaved, they are Y0 ... Y5 of each
    // group
    StoreInterleaved(dst + x,
                     MakeArray<3>([&](int pair) { return fields[4 * pair + 1] | fields[4 * pair + 3] << 16; }));
  };
  const auto scalarStep = [&](ptrdiff_t x) { Store<uint16_t>(dst + x, Field(src, 2 * x + 1)); };
  ForEachBlockAndPixel(width, vectorStep, scalarStep);
}

// The steps count elements, not bytes.
template <auto kDecodeRow>
KROQW_FLATTEN Status DecodeV210(const uint32_t* src, ptrdiff_t srcStep, uint16_t* dst, ptrdiff_t dstStep,
                                ImageSize size) {
  const Plane from{src, srcStep * ptrdiff_t{sizeof *src}};
  const Plane to{dst, dstStep * ptrdiff_t{sizeof *dst}};
  if (const Status error = CheckArguments({}, size, from, to)) return error;
  if (srcStep < 1 || dstStep < 1) return StatusBadSize;
  for (ptrdiff_t y = 0; y < size.height; ++y) kDecodeRow(from.Row(y), to.Row(y), size.width);
  return StatusOk;
}

}  // namespace

Status kroiYUV422v210ToRGB_709HDTV_32u16u_C3(const uint32_t* src, int srcStep, uint16_t* dst, int dstStep,
                                             ImageSize roiSize) {
  return DecodeV210<DecodeColourRow<Rgb>>(src, srcStep, dst, dstStep, roiSize);
}

Status kroiYUV422v210ToBGR_709HDTV_32u16u_C3(const uint32_t* src, int srcStep, uint16_t* dst, int dstStep,
                                             ImageSize roiSize) {
  return DecodeV210<DecodeColourRow<Bgr>>(src, srcStep, dst, dstStep, roiSize);
}

Status kroiYUV422v210ToGray_709HDTV_32u16u_C3C1(const uint32_t* src, int srcStep, uint16_t* dst, int dstStep,
                                                ImageSize roiSize) {
  return DecodeV210<DecodeGrayRow>(src, srcStep, dst, dstStep, roiSize);
}
