/*
 * Lists the two AHD demosaicing exports, for 8 and 16 bits. AhdRow wraps each in a lambda that
 * draws a region, tests the pointers, sizes the work buffer from the image width and calls the
 * function directly.
 */
#include "kroqw/demosaic.h"
#include "tests/support/call.h"

namespace kroqw::testing {
namespace {

// The whole image, with the smallest work buffer. The fuzzer moves the region about and shrinks it.
template <class T>
Export AhdRow(const char* name, Status (*function)(const T*, ImageRect, ImageSize, int, T*, int, BayerGrid, T*, int),
              SampleType type) {
  const auto invoke = [=](Call& call) {
    const auto [width, height] = call.dst.size();
    // The braces keep the draws in order. Widths and heights may come out as 0 or -1 under the
    // fuzzer.
    const ImageRect region = {call.Choose(0, -width, width), call.Choose(0, -height, height),
                              call.Choose(width, -1, width), call.Choose(height, -1, height)};
    const T* src = call.Tested(call.src.Row<T>(0));
    T* dst = call.Tested(call.dst.Row<T>(0));
    // In bytes: 8-bit samples at width 10 give a step of 16 and a buffer of 480.
    const int bufferStep = (width + 6) * sizeof(T);
    // The third pointer tested, after source and destination, and the one checked after the size.
    T* buffer = call.Tested(reinterpret_cast<T*>(call.WorkBuffer(30 * bufferStep)), false);
    return function(src, region, call.size, call.src.Step(), dst, call.dst.Step(),
                    call.Choose(BayerRGGB, BayerBGGR, BayerGRBG), buffer, bufferStep);
  };
  return Export{name, C1(type), C3(type), invoke}.From(5, 5);
}

const Chapter kAhd("demosaic", []() -> std::vector<Export> {
  return {
      AhdRow("kroiDemosaicAHD_8u_C1C3R", kroiDemosaicAHD_8u_C1C3R, k8u),
      AhdRow("kroiDemosaicAHD_16u_C1C3R", kroiDemosaicAHD_16u_C1C3R, k16u),
  };
});

}  // namespace
}  // namespace kroqw::testing
