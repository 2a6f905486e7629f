/*
 * Lists the exports that rebuild colour from a Bayer mosaic. They take a region, a grid and in
 * part a scale or work buffer, which Call::Invoke does not supply, so Bilinear, Vng and Ahd each
 * wrap a lambda that collects the arguments and calls the function. Each lambda tests source and
 * destination first, then draws the region and the rest from Choose. Outside the fuzzer this gives
 * the whole image with BayerRGGB.
 */
#include "kroqw/demosaic.h"

#include "tests/support/call.h"

namespace kroqw::testing {
namespace {

Format Bayer(SampleType type) { return C1(type).Named("Bayer " + C1(type).name); }

// The whole image. The fuzzer moves the region about, also off the image, and shrinks it.
template <class Rect>
Rect ChooseRegion(Call& call) {
  // Taken from the image and not from call.size, which a test may change. Braces fix the order of
  // the four draws, so the same fuzzer bytes give the same region. At width 8, x runs from -8 to 8
  // and the width from -1 to 8.
  const auto [width, height] = call.dst.size();
  return {call.Choose(0, -width, width), call.Choose(0, -height, height), call.Choose(width, -1, width),
          call.Choose(height, -1, height)};
}

// Relies on BayerBGGR being the lowest grid value and BayerGRBG the highest.
BayerGrid ChooseGrid(Call& call) { return call.Choose(BayerRGGB, BayerBGGR, BayerGRBG); }

template <class T>
Export Bilinear(const char* name, Status (*function)(const T*, ImageRect, ImageSize, int, T*, int, BayerGrid, int),
                SampleType type) {
  const auto invoke = [=](Call& call) {
    const T* src = call.Tested(call.src.Row<T>(0));
    T* dst = call.Tested(call.dst.Row<T>(0));
    // Drawn in a statement of its own, because C++ leaves the order of function arguments open and
    // ChooseGrid draws below.
    const auto region = ChooseRegion<ImageRect>(call);
    return function(src, region, call.size, static_cast<int>(call.src.Step()), dst, static_cast<int>(call.dst.Step()),
                    ChooseGrid(call), 0);
  };
  return Export{name, Bayer(type), C3(type), invoke}.From(2, 2);
}

enum Scaling { Unscaled, Scaled };

// Rect, Size and Step are deduced, so that the _L exports with their own types share this code.
template <class T, class Rect, class Size, class Step>
Export Vng(const char* name, Status (*function)(const T*, Rect, Size, Step, const float*, T*, Step, BayerGrid),
           SampleType type, Scaling scaling) {
  const auto invoke = [=](Call& call) {
    const T* src = call.Tested(call.src.Row<T>(0));
    T* dst = call.Tested(call.dst.Row<T>(0));
    const auto region = ChooseRegion<Rect>(call);
    // Drawn for unscaled rows too, so both variants use up the fuzzer's bytes alike. The null
    // passed for an unscaled row is a valid argument and does not go through Tested.
    const float scale[3] = {call.ChooseFloat(1.5f), call.ChooseFloat(0.9f), call.ChooseFloat(2.1f)};
    return function(src, region, {call.size.width, call.size.height}, static_cast<Step>(call.src.Step()),
                    scaling == Scaled ? scale : nullptr, dst, static_cast<Step>(call.dst.Step()), ChooseGrid(call));
  };
  // Not AC4: the frame takes the fourth channel of the pixels that it repeats.
  Export row{name, Bayer(type), C4(type).Reversed(), invoke};
  // The variant tells apart the two rows that share one function.
  return row.From(5, 5).WritesPartly().Variant(scaling == Scaled ? "scaled" : "");
}

// With the smallest work buffer.
template <class T>
Export Ahd(const char* name, Status (*function)(const T*, ImageRect, ImageSize, int, T*, int, BayerGrid, T*, int),
           SampleType type) {
  const auto invoke = [=](Call& call) {
    const T* src = call.Tested(call.src.Row<T>(0));
    T* dst = call.Tested(call.dst.Row<T>(0));
    const auto region = ChooseRegion<ImageRect>(call);
    // Six samples more than a row of the image, in bytes: a width of 32 with 16-bit samples gives
    // 38 * 2 = 76, and the 30 rows take 2280 bytes.
    const int bufferStep = (call.dst.size().width + 6) * sizeof(T);
    // `false` records that this pointer is tested after the size.
    T* buffer = call.Tested(reinterpret_cast<T*>(call.WorkBuffer(30 * bufferStep)), false);
    return function(src, region, call.size, static_cast<int>(call.src.Step()), dst, static_cast<int>(call.dst.Step()),
                    ChooseGrid(call), buffer, bufferStep);
  };
  return Export{name, Bayer(type), C3(type), invoke}.From(5, 5);
}

// Expands to two arguments, the name as a string and the function itself.
#define NAMED(function) #function, function

const Chapter kDemosaic("demosaic", []() -> std::vector<Export> {
  return {
      Bilinear(NAMED(kroiCFAToRGB_8u_C1C3R), k8u),
      Bilinear(NAMED(kroiCFAToRGB_16u_C1C3R), k16u),

      Vng(NAMED(kroiCFAToBGRA_VNG_8u_C1C4R), k8u, Unscaled),
      Vng(NAMED(kroiCFAToBGRA_VNG_8u_C1C4R), k8u, Scaled),
      Vng(NAMED(kroiCFAToBGRA_VNG_8u_C1C4R_L), k8u, Scaled),
      Vng(NAMED(kroiCFAToBGRA_VNG_16u_C1C4R), k16u, Unscaled),
      Vng(NAMED(kroiCFAToBGRA_VNG_16u_C1C4R), k16u, Scaled),
      Vng(NAMED(kroiCFAToBGRA_VNG_16u_C1C4R_L), k16u, Scaled),

      Ahd(NAMED(kroiDemosaicAHD_8u_C1C3R), k8u),
      Ahd(NAMED(kroiDemosaicAHD_16u_C1C3R), k16u),
  };
});

}  // namespace
}  // namespace kroqw::testing
