// The colour twist of 8-bit and 16-bit images.
#include "frame/float_state.h"
#include "frame/ways.h"
#include "kroqw/transforms.h"
#include "transforms/twist.h"

using namespace kroqw;
using namespace kroqw::transforms;

namespace {

// Returns MXCSR as it was. Writing it is slow, and most callers are in the wanted mode already.
uint32_t SetSseRoundingMode(SseRoundingMode mode) {
  // The whole register is kept, since the caller needs its old rounding bits to decide whether to
  // restore it.
  const uint32_t saved = GetSseControl();
  // Only the rounding bits are replaced; exception masks and flags stay. From 0x7f80, which rounds
  // toward zero, the nearest mode gives 0x1f80.
  if ((saved & kSseRounding) != mode) RestoreSseControl((saved & ~kSseRounding) | mode);
  return saved;
}

// The common path of all the entry points below: check, set the rounding mode, walk the rows, put
// the mode back. The mode governs the float sums as well as the final rounding, so the results
// don't depend on the mode the caller had.
template <class Src, class Dst>
Status Twist(const Src& src, const Dst& dst, ImageSize size, const float twist[3][4]) {
  if (!twist) return StatusNullPointer;
  // Both error returns come before the mode is changed, so they have nothing to restore. A new
  // early return below the change would have to restore it.
  if (const Status error = CheckWithSteps(size, src, dst)) return error;
  using Sample = typename decltype(dst.Row(0))::Sample;
  const uint32_t saved = SetSseRoundingMode(RoundToNearest);
  // The sample type of the destination sets the limits, which are applied before the conversion to
  // integers: for 8 bits, 300 becomes 255 and -5 becomes 0. Halves go to the even neighbour, so
  // 2.5 gives 2 and 3.5 gives 4.
  WalkRows<InWideLanes>(src, dst, size, Twist3x4<Sample>{TransposeTwist3x4(twist)});
  // Tests the same condition as the change did, so the register is written back only if it was
  // altered. That also puts back the caller's old exception flags; a caller already in nearest
  // mode keeps those raised by the twist.
  if ((saved & kSseRounding) != RoundToNearest) RestoreSseControl(saved);
  return StatusOk;
}

Status Twist(const auto& image, ImageSize size, const float twist[3][4]) { return Twist(image, image, size, twist); }

}  // namespace

// Samples are not scaled to 0..1, so offsets count in sample units: an offset of 10 turns 100 into
// 110 under an identity matrix.
Status kroiColorTwist32f_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                const float twist[3][4]) {
  return Twist(C3(src, srcStep), C3(dst, dstStep), roiSize, twist);
}

Status kroiColorTwist32f_8u_C3IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) {
  return Twist(C3(srcDst, srcDstStep), roiSize, twist);
}

Status kroiColorTwist32f_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                                 const float twist[3][4]) {
  return Twist(AC4(src, srcStep), AC4(dst, dstStep), roiSize, twist);
}

Status kroiColorTwist32f_8u_AC4IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) {
  return Twist(AC4(srcDst, srcDstStep), roiSize, twist);
}

Status kroiColorTwist32f_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                                ImageSize roiSize, const float twist[3][4]) {
  return Twist(P3(src, srcStep), P3(dst, dstStep), roiSize, twist);
}

// Each output plane depends on all three inputs. The kernel takes a whole pixel and returns a
// whole one, so no plane is overwritten between the sums of one pixel.
Status kroiColorTwist32f_8u_IP3R(uint8_t* const srcDst[3], int srcDstStep, ImageSize roiSize, const float twist[3][4]) {
  return Twist(P3(srcDst, srcDstStep), roiSize, twist);
}

// A float holds every 16-bit sample exactly; only the weighted sums are rounded. Results are
// limited to 0..65535.
Status kroiColorTwist32f_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                 const float twist[3][4]) {
  return Twist(C3(src, srcStep), C3(dst, dstStep), roiSize, twist);
}

Status kroiColorTwist32f_16u_C3IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) {
  return Twist(C3(srcDst, srcDstStep), roiSize, twist);
}

Status kroiColorTwist32f_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize,
                                  const float twist[3][4]) {
  return Twist(AC4(src, srcStep), AC4(dst, dstStep), roiSize, twist);
}

Status kroiColorTwist32f_16u_AC4IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) {
  return Twist(AC4(srcDst, srcDstStep), roiSize, twist);
}

Status kroiColorTwist32f_16u_P3R(const uint16_t* const src[3], int srcStep, uint16_t* const dst[3], int dstStep,
                                 ImageSize roiSize, const float twist[3][4]) {
  return Twist(P3(src, srcStep), P3(dst, dstStep), roiSize, twist);
}

Status kroiColorTwist32f_16u_IP3R(uint16_t* const srcDst[3], int srcDstStep, ImageSize roiSize,
                                  const float twist[3][4]) {
  return Twist(P3(srcDst, srcDstStep), roiSize, twist);
}

// Signed samples keep negative results, down to -32768, where the unsigned forms stop at 0.
Status kroiColorTwist32f_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                 const float twist[3][4]) {
  return Twist(C3(src, srcStep), C3(dst, dstStep), roiSize, twist);
}

Status kroiColorTwist32f_16s_C3IR(int16_t* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) {
  return Twist(C3(srcDst, srcDstStep), roiSize, twist);
}

Status kroiColorTwist32f_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep, ImageSize roiSize,
                                  const float twist[3][4]) {
  return Twist(AC4(src, srcStep), AC4(dst, dstStep), roiSize, twist);
}

Status kroiColorTwist32f_16s_AC4IR(int16_t* srcDst, int srcDstStep, ImageSize roiSize, const float twist[3][4]) {
  return Twist(AC4(srcDst, srcDstStep), roiSize, twist);
}

// One step serves all three planes of an image.
Status kroiColorTwist32f_16s_P3R(const int16_t* const src[3], int srcStep, int16_t* const dst[3], int dstStep,
                                 ImageSize roiSize, const float twist[3][4]) {
  return Twist(P3(src, srcStep), P3(dst, dstStep), roiSize, twist);
}

Status kroiColorTwist32f_16s_IP3R(int16_t* const srcDst[3], int srcDstStep, ImageSize roiSize,
                                  const float twist[3][4]) {
  return Twist(P3(srcDst, srcDstStep), roiSize, twist);
}
