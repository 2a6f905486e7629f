// 12-bit packing. A group of two samples is four bytes on one side and three on the other, so both directions are
// conversions between pixels of bytes.
#include "frame/checks.h"
#include "frame/columns.h"
#include "frame/image.h"
#include "frame/overlap.h"
#include "kroqw/transforms.h"

using namespace kroqw;

namespace {

// The byte made of the low nibbles of two others. B is uint8_t or U8x16.
template <class B>
B Nibbles(B high, B low) {
  return static_cast<B>(high << 4 | (low & 15));
}

struct Pack {
  static constexpr ptrdiff_t kIn = 4, kOut = 3;

  template <class B>
  static Pixel<B, 3> Group(const Pixel<B, 4>& bytes) {
    const auto [aLow, aHigh, bLow, bHigh] = bytes;
    return {Nibbles<B>(aHigh, aLow >> 4), Nibbles<B>(aLow, bHigh), bLow};
  }

  // The stores fall behind the loads, unless they start ahead.
  static bool AllowsVectors(const uint8_t* src, const uint8_t* dst, ptrdiff_t groups) {
    return !StartsInside(dst, src, groups * kIn);
  }
};

struct Unpack {
  static constexpr ptrdiff_t kIn = 3, kOut = 4;

  template <class B>
  static Pixel<B, 4> Group(const Pixel<B, 3>& bytes) {
    const auto [first, middle, last] = bytes;
    return {Nibbles<B>(first, middle >> 4), static_cast<B>(first >> 4), last, static_cast<B>(middle & 15)};
  }

  static bool AllowsVectors(const uint8_t* src, const uint8_t* dst, ptrdiff_t groups) {
    return src != dst && !StartsInside(dst, src, groups * kIn) && !StartsInside(src, dst, groups * kOut);
  }
};

// Where rows overlap, the bytes are those of reading and then writing one group after another.
template <class Direction>
void ConvertRow(const uint8_t* src, uint8_t* dst, ptrdiff_t width) {
  const PackedRow<const uint8_t, Direction::kIn> from = {src};
  const PackedRow<uint8_t, Direction::kOut> to = {dst};
  const ptrdiff_t groups = width / 2;
  ptrdiff_t k = 0;
  if (!kScalarSteps && Direction::AllowsVectors(src, dst, groups)) {
    for (; k <= groups - kLanes<uint8_t>; k += kLanes<uint8_t>) to.Store(k, Direction::Group(from.Load(k)));
  }
  for (; k < groups; ++k) to.Put(k, Direction::Group(from.Get(k)));

  // A last sample alone is the first two bytes of a group, on both sides.
  if (width % 2 != 0) {
    const uint8_t* last = src + groups * Direction::kIn;
    const auto bytes = Direction::Group(Pixel<uint8_t, Direction::kIn>{last[0], last[1]});
    std::memcpy(dst + groups * Direction::kOut, bytes.data(), 2);
  }
}

template <class Direction>
KROQW_FLATTEN Status Convert(Plane<const uint8_t> src, Plane<uint8_t> dst, ImageSize size) {
  if (const Status error = CheckWithSteps(size, src, dst)) return error;
  for (ptrdiff_t y = 0; y < size.height; ++y) ConvertRow<Direction>(src.Row(y), dst.Row(y), size.width);
  return StatusOk;
}

}  // namespace

Status kroiPack_16u12u_C1R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<Pack>({reinterpret_cast<const uint8_t*>(src), srcStep}, {dst, dstStep}, roiSize);
}

Status kroiUnpack_12u16u_C1R(const uint8_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Convert<Unpack>({src, srcStep}, {reinterpret_cast<uint8_t*>(dst), dstStep}, roiSize);
}
