#include "kroqw/resample.h"

#include "tests/support/call.h"

namespace kroqw::testing {
namespace {

// Any bits beside the three that ask for the whole image.
const auto WholeImage = [](Call& call) -> SlicePosition { return SliceWhole | call.Choose(0, 0, 255); };

// Calls convert(y, size, position) for a top, a middle and a bottom slice, where the image has the rows for them.
Status InSlices(ImageSize size, auto convert) {
  if (size.height < 8) return convert(0, size, SliceWhole);
  const int bottom = (size.height - 2) & ~1;
  if (const Status error = convert(0, {size.width, 4}, SliceTop)) return error;
  if (const Status error = convert(4, {size.width, bottom - 4}, SliceMiddle)) return error;
  return convert(bottom, {size.width, size.height - bottom}, SliceBottom);
}

Status PackedInSlices(const uint8_t* luma, int lumaStep, const uint8_t* chroma, int chromaStep, uint8_t* dst,
                      int dstStep, ImageSize size) {
  return InSlices(size, [&](ptrdiff_t y, ImageSize slice, SlicePosition position) {
    return kroiYCbCr420ToYCbCr422_Filter_8u_P2C2R(luma + y * lumaStep, lumaStep, chroma + y / 2 * chromaStep,
                                                  chromaStep, dst + y * dstStep, dstStep, slice, position);
  });
}

Status PlanarInSlices(const uint8_t* luma, int lumaStep, const uint8_t* chroma, int chromaStep, uint8_t* const dst[3],
                      const int dstStep[3], ImageSize size) {
  return InSlices(size, [&](ptrdiff_t y, ImageSize slice, SlicePosition position) {
    std::array<uint8_t*, 3> lower = {};
    for (int k = 0; y > 0 && k < 3; ++k) lower[k] = dst[k] + (k == 0 ? y : y / 2) * dstStep[k];
    return kroiYCbCr420ToYCrCb420_Filter_8u_P2P3R(luma + y * lumaStep, lumaStep, chroma + y / 2 * chromaStep,
                                                  chromaStep, y > 0 ? lower.data() : dst, dstStep, slice, position);
  });
}

const Chapter kResample("resample", []() -> std::vector<Export> {
  const Format kI410 = PlanarYuv(4, 4).Named("I410");
  Format kYuy2Luma = kYuy2;  // whose rows end with their last luma byte
  kYuy2Luma.planes[0].rowBytes = [](int64_t width) { return std::max<int64_t>(2 * width - 1, 0); };

  return {
      ROW(kroiYCbCr422ToCbYCr422_8u_C2R, kYuy2, kUyvy).From(2, 1).InBlocks(2, 1),
      ROW(kroiYCbCr422ToYCrCb422_8u_C2R, kYuy2, kYvyu).From(2, kAnySize).InBlocks(2, 1),
      ROW(kroiCbYCr422ToYCbCr422_8u_C2R, kUyvy, kYuy2).From(2, 1).InBlocks(2, 1),
      ROW(kroiYCbCr422_8u_C2P3R, kYuy2, kI422).From(2, 1).InBlocks(2, 1),
      ROW(kroiCbYCr422ToYCbCr422_8u_C2P3R, kUyvy, kI422).From(2, 1).InBlocks(2, 1),
      ROW(kroiYCrCb422ToYCbCr422_8u_C2P3R, kYvyu, kI422).From(2, 1).InBlocks(2, 1),
      ROW(kroiYCbCr422_8u_P3C2R, kI422, kYuy2).From(2, 1).InBlocks(2, 1),
      ROW(kroiYCbCr422ToCbYCr422_8u_P3C2R, kI422, kUyvy).From(2, 1).InBlocks(2, 1),
      ROW(kroiYCbCr422ToYCrCb422_8u_P3C2R, kI422, kYvyu).From(2, kAnySize).InBlocks(2, 1),
      ROW(kroiYCbCr420_8u_P2P3R, kNv12, kI420).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCbCr420ToYCrCb420_8u_P2P3R, kNv12, kYv12).From(2, 2).InBlocks(2, 2).Order(PlanesLast),
      ROW(kroiYCbCr420_8u_P3P2R, kI420, kNv12).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCrCb420ToYCbCr420_8u_P3P2R, kYv12, kNv12).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCbCr411_8u_P2P3R, kNv11, kI411).From(4, kAnySize).InBlocks(4, 1),
      ROW(kroiYCbCr411_8u_P3P2R, kI411, kNv11).From(4, kAnySize).InBlocks(4, 1),

      ROW(kroiYCbCr422ToYCbCr420_8u_C2P2R, kYuy2, kNv12).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCbCr422ToYCrCb420_8u_C2P2R, kYuy2, kNv21).From(2, 2).InBlocks(2, 2),
      ROW(kroiCbYCr422ToYCbCr420_8u_C2P2R, kUyvy, kNv12).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCbCr422ToYCbCr420_8u_C2P3R, kYuy2, kI420).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCbCr422ToYCrCb420_8u_C2P3R, kYuy2, kYv12).From(2, 2).InBlocks(2, 2),
      ROW(kroiCbYCr422ToYCbCr420_8u_C2P3R, kUyvy, kI420).From(2, 2).InBlocks(2, 2),
      ROW(kroiCbYCr422ToYCrCb420_8u_C2P3R, kUyvy, kYv12).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCrCb422ToYCbCr420_8u_C2P3R, kYvyu, kI420).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCbCr422ToYCbCr420_8u_P3P2R, kI422, kNv12).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCbCr422ToYCbCr420_8u_P3R, kI422, kI420).From(2, 2).InBlocks(2, 2),

      ROW(kroiYCbCr420ToYCbCr422_8u_P2C2R, kNv12, kYuy2).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCbCr420ToCbYCr422_8u_P2C2R, kNv12, kUyvy).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCbCr420ToYCbCr422_8u_P2P3R, kNv12, kI422).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCrCb420ToYCbCr422_8u_P3C2R, kYv12, kYuy2).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCrCb420ToCbYCr422_8u_P3C2R, kYv12, kUyvy).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCbCr420ToYCbCr422_8u_P3R, kI420, kI422).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCrCb420ToYCbCr422_8u_P3R, kYv12, kI422).From(2, 2).InBlocks(2, 2),

      ROW(kroiYCbCr422ToYCbCr411_8u_C2P2R, kYuy2, kNv11).From(4, kAnySize).InBlocks(4, 1),
      ROW(kroiYCbCr422ToYCbCr411_8u_C2P3R, kYuy2, kI411).From(4, 1).InBlocks(4, 1),
      ROW(kroiCbYCr422ToYCbCr411_8u_C2P3R, kUyvy, kI411).From(4, kAnySize).InBlocks(4, 1),
      ROW(kroiYCrCb422ToYCbCr411_8u_C2P3R, kYvyu, kI411).From(4, kAnySize).InBlocks(4, 1),
      ROW(kroiYCbCr422ToYCbCr411_8u_P3P2R, kI422, kNv11).From(4, kAnySize).InBlocks(4, 1),
      ROW(kroiYCbCr422ToYCbCr411_8u_P3R, kI422, kI411).From(4, kAnySize).InBlocks(4, 1),

      ROW(kroiYCbCr411ToYCbCr422_8u_P2C2R, kNv11, kYuy2).From(4, kAnySize).InBlocks(4, 1),
      ROW(kroiYCbCr411ToYCbCr422_8u_P2P3R, kNv11, kI422).From(4, kAnySize).InBlocks(4, 1),
      ROW(kroiYCbCr411ToYCbCr422_8u_P3C2R, kI411, kYuy2).From(4, kAnySize).InBlocks(4, 1),
      ROW(kroiYCbCr411ToYCrCb422_8u_P3C2R, kI411, kYvyu).From(4, kAnySize).InBlocks(4, 1),
      ROW(kroiYCbCr411ToYCbCr422_8u_P3R, kI411, kI422).From(4, kAnySize).InBlocks(4, 1),
      ROW(kroiYCbCr411ToYCrCb422_8u_P3R, kI411, kYv16).From(4, kAnySize).InBlocks(4, 1),

      ROW(kroiYCbCr411ToYCbCr420_8u_P2P3R, kNv11, kI420).From(4, 2).InBlocks(4, 2),
      ROW(kroiYCbCr411ToYCrCb420_8u_P2P3R, kNv11, kYv12).From(4, 2).InBlocks(4, 2),
      ROW(kroiYCbCr411ToYCbCr420_8u_P3P2R, kI411, kNv12).From(4, 2).InBlocks(4, 2),
      ROW(kroiYCbCr411ToYCbCr420_8u_P3R, kI411, kI420).From(4, 2).InBlocks(4, 2),
      ROW(kroiYCbCr420ToYCbCr411_8u_P2P3R, kNv12, kI411).From(4, 2).InBlocks(4, 2),
      ROW(kroiYCbCr420ToYCbCr411_8u_P3P2R, kI420, kNv11).From(4, 2).InBlocks(4, 2),
      ROW(kroiYCrCb420ToYCbCr411_8u_P3P2R, kYv12, kNv11).From(4, 2).InBlocks(4, 2),

      ROW(kroiYCbCr422ToGray_8u_C2C1R, kYuy2Luma, C1(k8u)),

      ROW(kroiYCbCr1620To420_8u_P3R, kI410, kI420).From(4, 4).MultipleOf(4, 4),
      ROW(kroiYCbCr411To420_8u_P3R, kI411, kI420).From(4, 4).MultipleOf(4, 4),
      ROW(kroiYCbCr420To1620_8u_P3R, kI420, kI410).From(4, 4).MultipleOf(4, 4),
      ROW(kroiYCbCr420To411_8u_P3R, kI420, kI411).From(4, 2).MultipleOf(4, 2),

      ROW(kroiYCbCr420ToCbYCr422_Interlace_8u_P3C2R, kI420, kUyvy).From(2, 4).InBlocks(2, 4, StatusOddSize),
      ROW(kroiYCbCr420To422_Interlace_8u_P3R, kI420, kI422).From(2, 4).InBlocks(2, 4, StatusOddSize),
      ROW(kroiCbYCr422ToYCbCr420_Interlace_8u_C2P3R, kUyvy, kI420).From(2, 4).InBlocks(2, 4, StatusOddSize),
      ROW(kroiYCbCr422To420_Interlace_8u_P3R, kI422, kI420).From(2, 4).InBlocks(2, 4, StatusOddSize),

      ROW(kroiYCbCr420ToYCbCr422_Filter_8u_P2P3R, kNv12, kI422).From(2, 8).InBlocks(2, 8),
      ROW(kroiYCbCr420ToYCbCr422_Filter_8u_P3R, kI420, kI422).From(2, 8).InBlocks(2, 8),
      ROW(kroiYCrCb420ToYCbCr422_Filter_8u_P3R, kYv12, kI422).From(2, 8).InBlocks(2, 8),

      ROW(kroiYCbCr420ToYCbCr422_Filter_8u_P2C2R, kNv12, kYuy2, WholeImage).From(2, 2).InBlocks(2, 2),
      ROW(kroiYCbCr420ToYCrCb420_Filter_8u_P2P3R, kNv12, kYv12, WholeImage).From(2, 2).InBlocks(2, 2).Order(PlanesLast),
      MakeRow("kroiYCbCr420ToYCbCr422_Filter_8u_P2C2R", PackedInSlices, kNv12, kYuy2)
          .Variant("slices")
          .From(2, 2)
          .InBlocks(2, 2),
      MakeRow("kroiYCbCr420ToYCrCb420_Filter_8u_P2P3R", PlanarInSlices, kNv12, kYv12)
          .Variant("slices")
          .From(2, 2)
          .InBlocks(2, 2)
          .Order(PlanesLast),
  };
});

}  // namespace
}  // namespace kroqw::testing
