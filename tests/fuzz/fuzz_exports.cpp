// A libFuzzer target. The input picks a row of the catalogue, the size, where the rows lie, a pointer to make null, the
// floating-point mode, the further arguments and the bits of the samples. Every byte around the rows is poisoned.
#include <fuzzer/FuzzedDataProvider.h>
#include <sanitizer/asan_interface.h>

#include <cstdio>
#include <cstdlib>

#include "frame/float_state.h"
#include "tests/support/call.h"

using namespace kroqw;
using namespace kroqw::testing;

namespace {

constexpr size_t kChoiceBytes = 96;

// Mostly small. Sometimes one side is long enough for the tiles and chunks of the kernels that have them.
ImageSize TakeSize(FuzzedDataProvider& input) {
  const ImageSize limit = input.PickValueInArray<ImageSize>({{70, 10}, {70, 10}, {40, 40}, {1100, 9}, {12, 200}});
  return {input.ConsumeIntegralInRange(-1, limit.width), input.ConsumeIntegralInRange(-1, limit.height)};
}

Placement TakePlacement(FuzzedDataProvider& input) {
  return {.flush = input.ConsumeBool() ? Flush::AtStart : Flush::AtEnd,
          .offset = input.ConsumeIntegralInRange(0, 15),
          .padding = input.ConsumeIntegralInRange(0, 40),
          .alignment = input.PickValueInArray({1, 16}),
          .upward = input.ConsumeBool(),
          .skew = input.PickValueInArray({0, 0, 0, 1, 2, 3})};
}

uint32_t TakeFloatMode(FuzzedDataProvider& input) {
  return kSseMasks | input.PickValueInArray({RoundToNearest, RoundDown, RoundUp, RoundTowardZero}) |
         input.PickValueInArray({0u, kSseFlushToZero | kSseDenormalsAreZero});
}

// Ordinary samples, then `bits` over all of them or over their start.
void FillSamples(Image& image, const Bytes& bits, bool repeats) {
  Random random(bits.size());
  image.Randomize(random);
  Bytes contents = image.Contents();
  for (size_t k = 0; k < contents.size() && !bits.empty() && (repeats || k < bits.size()); ++k)
    contents[k] = bits[k % bits.size()];
  image.SetContents(contents);
}

void Require(bool holds, const Call& call, const char* problem) {
  if (holds) return;
  std::fprintf(stderr, "%s, %d x %d: %s\n", call.row.Label().c_str(), call.size.width, call.size.height, problem);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const Export& row = Catalogue()[input.ConsumeIntegralInRange<size_t>(0, Catalogue().size() - 1)];
  const ImageSize roiSize = TakeSize(input);
  const Placement srcPlacement = TakePlacement(input), dstPlacement = TakePlacement(input);
  Call call(row, roiSize, srcPlacement, dstPlacement);
  call.pointers.nulled = input.ConsumeIntegral<uint8_t>() - 240;
  const uint32_t floatMode = TakeFloatMode(input);
  const bool repeats = input.ConsumeBool();
  const Bytes choices = input.ConsumeBytes<uint8_t>(input.ConsumeBool() ? kChoiceBytes : 0);
  call.choices = choices;
  FillSamples(call.Input(), input.ConsumeRemainingBytes<uint8_t>(), repeats);

  const Bytes source = call.src.Contents(), before = call.dst.Contents(), gaps = call.dst.Gaps();
  const auto forEachGap = [&](auto visit) {
    for (const Image* image : {&call.src, &call.dst}) {
      for (const auto gap : image->GapSpans()) visit(gap.data(), gap.size());
    }
  };
  forEachGap(__asan_poison_memory_region);
  const uint32_t usualMode = GetSseControl();
  RestoreSseControl(floatMode);
  const Status status = call.Run();
  const uint32_t modeAfter = GetSseControl();
  RestoreSseControl(usualMode);
  forEachGap(__asan_unpoison_memory_region);

  Require((modeAfter & kSseControls) == floatMode, call, "changed the floating-point mode");
  Require(call.src.Contents() == source, call, "changed the source");
  Require(call.dst.Gaps() == gaps, call, "wrote between the rows");
  Require(status >= StatusOk || call.dst.Contents() == before, call, "wrote before it failed");
  return 0;
}
