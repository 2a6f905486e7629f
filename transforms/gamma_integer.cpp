// Gamma correction of 8-bit and 16-bit images, by table.
#include "frame/columns.h"
#include "kroqw/transforms.h"
#include "transforms/gamma_rows.h"
#include "transforms/gamma_tables.h"

using namespace kroqw;
using namespace kroqw::transforms;

namespace {

// Each sample is stored before the next is read, which is what overlapping images are promised.
template <class T>
class Table {
 public:
  // Only the pointer is kept, so the entries must outlive the object; the tables passed below have
  // static storage. T is deduced from the array, which settles the sample width of the whole call.
  explicit Table(const T* entries) : entries_(entries) {}

  // With one channel at stride 1, count is in samples: a three-channel row of 10 pixels arrives as
  // 30, a row of one plane as 10.
  void Samples(const T* src, T* dst, ptrdiff_t count) const { LookUp<1, 1>(entries_, src, dst, count); }
  // Three channels at stride 4 leave the fourth sample of a pixel neither read nor written, so dst
  // keeps the value it had there.
  void Pixels(const T* src, T* dst, ptrdiff_t width) const { LookUp<3, 4>(entries_, src, dst, width); }

 private:
  // The table pointer comes as an argument and is captured by copy. Read through the object
  // instead, it might have to be fetched again after each store, as a uint8_t pointer may alias
  // anything.
  template <int kChannels, int kStride>
  [[gnu::noinline]] KROQW_FLATTEN static void LookUp(const T* entries, const T* src, T* dst, ptrdiff_t width) {
    // The sample itself is the index, without a range check, so a table needs an entry for every
    // value of T: 256 for uint8_t, 65536 for uint16_t. At stride 4, x = 2 and k = 1 give offset 9
    // on both sides.
    const auto pixel = [=](ptrdiff_t x) {
      Repeat<kChannels>([=](int k) { Store(dst + x * kStride + k, entries[Load<T>(src + x * kStride + k)]); });
    };
    // A block spans 16 samples of the row in both cases: 16 columns at stride 1, or 4 pixels at
    // stride 4, where 12 of the samples are looked up.
    constexpr int kUnrolled = 16 / kStride;
    // Blocks and single columns go through the same lambda, so the width affects speed but not
    // results. Columns must be taken in rising order, or overlapping rows would give other values.
    ForEachColumn<kUnrolled>(
        0, width, [=](ptrdiff_t x) { Repeat<kUnrolled>([=](int k) { pixel(x + k); }); }, pixel);
  }

  const T* entries_;
};

}  // namespace

// Correct runs its checks before it converts the first row, so an error status means that no
// sample was written.
Status kroiGammaFwd_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Correct(Table(GammaForwardTable8u), C3(src, srcStep), C3(dst, dstStep), roiSize);
}

// One image is passed as both source and destination. That works because a result depends only on
// the sample at its own position, which is loaded before it is overwritten.
Status kroiGammaFwd_8u_C3IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return Correct(Table(GammaForwardTable8u), C3(srcDst, srcDstStep), roiSize);
}

// The type of the AC4 view selects the CorrectRows overload that calls Pixels instead of Samples.
Status kroiGammaFwd_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Correct(Table(GammaForwardTable8u), AC4(src, srcStep), AC4(dst, dstStep), roiSize);
}

Status kroiGammaFwd_8u_AC4IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return Correct(Table(GammaForwardTable8u), AC4(srcDst, srcDstStep), roiSize);
}

// The planes of a side share one step, and they are converted in turn, plane 0 in full before
// plane 1.
Status kroiGammaFwd_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                           ImageSize roiSize) {
  return Correct(Table(GammaForwardTable8u), P3(src, srcStep), P3(dst, dstStep), roiSize);
}

Status kroiGammaFwd_8u_IP3R(uint8_t* const srcDst[3], int srcDstStep, ImageSize roiSize) {
  return Correct(Table(GammaForwardTable8u), P3(srcDst, srcDstStep), roiSize);
}

// The 16-bit table takes 65536 * 2 bytes, or 128 KiB, against 256 bytes for the 8-bit one.
Status kroiGammaFwd_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Correct(Table(GammaForwardTable16u), C3(src, srcStep), C3(dst, dstStep), roiSize);
}

Status kroiGammaFwd_16u_C3IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return Correct(Table(GammaForwardTable16u), C3(srcDst, srcDstStep), roiSize);
}

Status kroiGammaFwd_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Correct(Table(GammaForwardTable16u), AC4(src, srcStep), AC4(dst, dstStep), roiSize);
}

Status kroiGammaFwd_16u_AC4IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return Correct(Table(GammaForwardTable16u), AC4(srcDst, srcDstStep), roiSize);
}

Status kroiGammaFwd_16u_P3R(const uint16_t* const src[3], int srcStep, uint16_t* const dst[3], int dstStep,
                            ImageSize roiSize) {
  return Correct(Table(GammaForwardTable16u), P3(src, srcStep), P3(dst, dstStep), roiSize);
}

Status kroiGammaFwd_16u_IP3R(uint16_t* const srcDst[3], int srcDstStep, ImageSize roiSize) {
  return Correct(Table(GammaForwardTable16u), P3(srcDst, srcDstStep), roiSize);
}

// The inverse functions differ from the forward ones in the table alone, so a change to the row
// walk or to LookUp affects both directions.
Status kroiGammaInv_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Correct(Table(GammaInverseTable8u), C3(src, srcStep), C3(dst, dstStep), roiSize);
}

Status kroiGammaInv_8u_C3IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return Correct(Table(GammaInverseTable8u), C3(srcDst, srcDstStep), roiSize);
}

Status kroiGammaInv_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize) {
  return Correct(Table(GammaInverseTable8u), AC4(src, srcStep), AC4(dst, dstStep), roiSize);
}

Status kroiGammaInv_8u_AC4IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return Correct(Table(GammaInverseTable8u), AC4(srcDst, srcDstStep), roiSize);
}

Status kroiGammaInv_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3], int dstStep,
                           ImageSize roiSize) {
  return Correct(Table(GammaInverseTable8u), P3(src, srcStep), P3(dst, dstStep), roiSize);
}

Status kroiGammaInv_8u_IP3R(uint8_t* const srcDst[3], int srcDstStep, ImageSize roiSize) {
  return Correct(Table(GammaInverseTable8u), P3(srcDst, srcDstStep), roiSize);
}

Status kroiGammaInv_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Correct(Table(GammaInverseTable16u), C3(src, srcStep), C3(dst, dstStep), roiSize);
}

Status kroiGammaInv_16u_C3IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return Correct(Table(GammaInverseTable16u), C3(srcDst, srcDstStep), roiSize);
}

Status kroiGammaInv_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roiSize) {
  return Correct(Table(GammaInverseTable16u), AC4(src, srcStep), AC4(dst, dstStep), roiSize);
}

Status kroiGammaInv_16u_AC4IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return Correct(Table(GammaInverseTable16u), AC4(srcDst, srcDstStep), roiSize);
}

Status kroiGammaInv_16u_P3R(const uint16_t* const src[3], int srcStep, uint16_t* const dst[3], int dstStep,
                            ImageSize roiSize) {
  return Correct(Table(GammaInverseTable16u), P3(src, srcStep), P3(dst, dstStep), roiSize);
}

Status kroiGammaInv_16u_IP3R(uint16_t* const srcDst[3], int srcDstStep, ImageSize roiSize) {
  return Correct(Table(GammaInverseTable16u), P3(srcDst, srcDstStep), roiSize);
}
