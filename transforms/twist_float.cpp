// The colour twist of float images.
#include <algorithm>

#include "frame/streaming.h"
#include "frame/ways.h"
#include "kroqw/transforms.h"
#include "transforms/twist.h"

using namespace kroqw;
using namespace kroqw::transforms;

namespace {

// Multiplies the pixels of float images by a colour matrix: 3x4 with offsets for three channels,
// 4x4 without for four. Every path passes Check, which reports a null matrix before it looks at
// size or images, and copies the matrix into columns before the first write. Five of the seven
// entry points go straight to Twist; C3 between two images may take ColorTwistRowStream instead,
// and C4 has its own loop.
Status Check(const auto& src, const auto& dst, ImageSize size, const void* twist) {
  return twist ? CheckWithSteps(size, src, dst) : StatusNullPointer;
}

Status Twist(const auto& src, const auto& dst, ImageSize size, const float twist[3][4]) {
  if (const Status error = Check(src, dst, size, twist)) return error;
  // The float kernel neither rounds nor limits, so 1.2 stays 1.2.
  WalkRows<AsStored>(src, dst, size, Twist3x4<float>{TransposeTwist3x4(twist)});
  return StatusOk;
}

Status Twist(const auto& image, ImageSize size, const float twist[3][4]) { return Twist(image, image, size, twist); }

// A row whose single pixels are streamed too. They may lie anywhere.
struct StreamedPixels : StreamedRow<PackedRow<float, 3>> {
  void Put(ptrdiff_t x, const Pixel<float>& pixel) const {
    Repeat<3>([&](int k) { StoreStreaming(samples + 3 * x + k, pixel[k]); });
  }
};

KROQW_FLATTEN void ColorTwistRowStream(Packed<const float, 3> src, Plane<float> dst, ImageSize size,
                                       Twist3x4<float> twist) {
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    const auto from = src.Row(y);
    const StreamedPixels to = {{{dst.Row(y)}}};
    ptrdiff_t x = 0;
    // A pixel is 12 bytes, so with 16-byte alignment a row that starts 4, 8 or 12 bytes past a
    // boundary reaches one after 1, 2 or 3 single pixels. A row of misaligned floats never does,
    // and goes through Put to its end.
    for (; x < size.width && !IsAligned(to.samples + 3 * x); ++x) to.Put(x, twist(from.Get(x)));
    WalkColumns<AsStored>(from, to, x, size.width, twist);
  }
  // Streaming stores are weakly ordered; the fence puts them ahead of whatever the caller stores
  // next.
  StoreFence();
}

// A destination of 34993 floats or more is streamed, at any alignment.
using StreamsC3 = StreamsFrom<34993>;

Status TwistC3(Packed<const float, 3> src, Packed<float, 3> dst, ImageSize size, const float twist[3][4]) {
  // In 64 bits, since the count can exceed an int. 108 x 108 pixels are 34992 floats and go to
  // Twist; 109 x 108 are 35316 and are streamed. The size is still unchecked here, but both
  // branches check it before they write.
  if (!StreamsC3::Applies(3 * int64_t{size.width} * size.height)) return Twist(src, dst, size, twist);
  if (const Status error = Check(src, dst, size, twist)) return error;
  ColorTwistRowStream(src, dst, size, {TransposeTwist3x4(twist)});
  return StatusOk;
}

// Rows that are aligned on both sides are streamed, however small the image.
Status TwistC4(Plane<const float> src, Plane<float> dst, ImageSize size, const float twist[4][4]) {
  if (const Status error = Check(src, dst, size, twist)) return error;
  const TwistColumns columns = TransposeTwist4x4(twist);
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    const float* from = src.Row(y);
    float* to = dst.Row(y);
    const auto twisted = [&](ptrdiff_t x) { return Twist4x4(columns, Load<F32x4>(from + 4 * x)); };
    // Chosen anew for each row: with a step of 40 bytes, aligned and misaligned rows alternate.
    if (StreamsAlignedRows::Applies(size.width, IsAligned(from) && IsAligned(to))) {
      for (ptrdiff_t x = 0; x < size.width; ++x) StoreStreaming(to + 4 * x, twisted(x));
    } else {
      for (ptrdiff_t x = 0; x < size.width; ++x) Store(to + 4 * x, twisted(x));
    }
  }
  // One fence serves all rows, and also runs when none was streamed.
  StoreFence();
  return StatusOk;
}

}  // namespace

Status kroiColorTwist_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                              const float twist[3][4]) {
  return TwistC3(C3(src, srcStep), C3(dst, dstStep), roiSize, twist);
}

Status kroiColorTwist_32f_C3IR(float* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) {
  return Twist(C3(srcDst, srcDstStep), roiSize, twist);
}

Status kroiColorTwist_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                               const float twist[3][4]) {
  return Twist(AC4(src, srcStep), AC4(dst, dstStep), roiSize, twist);
}

Status kroiColorTwist_32f_AC4IR(float* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) {
  return Twist(AC4(srcDst, srcDstStep), roiSize, twist);
}

Status kroiColorTwist_32f_P3R(const float* const src[3], int srcStep, float* const dst[3], int dstStep,
                              ImageSize roiSize, const float twist[3][4]) {
  return Twist(P3(src, srcStep), P3(dst, dstStep), roiSize, twist);
}

Status kroiColorTwist_32f_IP3R(float* const srcDst[3], int srcDstStep, ImageSize roiSize, const float twist[3][4]) {
  return Twist(P3(srcDst, srcDstStep), roiSize, twist);
}

Status kroiColorTwist_32f_C4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize,
                              const float twist[4][4]) {
  return TwistC4({src, srcStep}, {dst, dstStep}, roiSize, twist);
}
