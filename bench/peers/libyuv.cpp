// libyuv, for the encoders, the decoders and the conversions between samplings.
#include <libyuv.h>

#include <map>
#include <span>

#include "bench/peer.h"

namespace kroqw::bench {
namespace {

using namespace testing;
using namespace libyuv;

// Its functions take a pointer and a step for each plane, then the width and the height.
template <class... Parameters>
std::function<void(const Call&)> Adapt(int (*function)(Parameters...)) {
  return [function](const Call& call) {
    int plane = 0, sizes = 0;
    const auto next = [&]<class P>(std::type_identity<P>) -> P {
      const Image& image = plane < call.src.PlaneCount() ? call.src : call.dst;
      const int k = &image == &call.src ? plane : plane - call.src.PlaneCount();
      if constexpr (std::is_pointer_v<P>) {
        return image.Row(0, k);
      } else {
        if (k == image.PlaneCount()) return sizes++ == 0 ? call.size.width : call.size.height;
        ++plane;
        return static_cast<P>(image.Step(k));
      }
    };
    std::apply(function, std::tuple<Parameters...>{next(std::type_identity<Parameters>{})...});
  };
}

// Formats that take the same time: the order of chroma planes and the fate of a fourth byte make no difference.
std::string Kind(const Format& format) {
  static const std::map<std::string, std::string> kAlike = {{kYv12.name, kI420.name},
                                                            {kYv16.name, kI422.name},
                                                            {kYvyu.name, kYuy2.name},
                                                            {kRgbx.name, kRgba.name},
                                                            {kBgrx.name, kBgra.name}};
  return kAlike.contains(format.name) ? kAlike.at(format.name) : format.name;
}

struct Conversion {
  const Format& from;
  const Format& to;
  std::function<void(const Call&)> convert;
};

// Its RAW is R G B in memory, RGB24 is B G R, ABGR is R G B A, and ARGB is B G R A.
const Conversion kConversions[] = {
    {kRgb, kI420, Adapt(RAWToI420)},   {kBgr, kI420, Adapt(RGB24ToI420)}, {kRgba, kI420, Adapt(ABGRToI420)},
    {kBgra, kI420, Adapt(ARGBToI420)}, {kRgba, kNv12, Adapt(ABGRToNV12)}, {kBgra, kNv12, Adapt(ARGBToNV12)},
    {kBgra, kI422, Adapt(ARGBToI422)}, {kBgra, kYuy2, Adapt(ARGBToYUY2)}, {kBgra, kUyvy, Adapt(ARGBToUYVY)},
    {kRgba, kI444, Adapt(ARGBToI444)},

    {kI420, kRgb, Adapt(I420ToRAW)},   {kI420, kBgr, Adapt(I420ToRGB24)}, {kI420, kRgba, Adapt(I420ToABGR)},
    {kI420, kBgra, Adapt(I420ToARGB)}, {kNv12, kRgb, Adapt(NV12ToRAW)},   {kNv12, kBgr, Adapt(NV12ToRGB24)},
    {kNv12, kRgba, Adapt(NV12ToABGR)}, {kNv12, kBgra, Adapt(NV12ToARGB)}, {kNv21, kRgb, Adapt(NV21ToRAW)},
    {kNv21, kBgr, Adapt(NV21ToRGB24)}, {kNv21, kRgba, Adapt(NV21ToABGR)}, {kNv21, kBgra, Adapt(NV21ToARGB)},
    {kI422, kRgba, Adapt(I422ToABGR)}, {kI422, kRgb, Adapt(I422ToRAW)},   {kI422, kBgr, Adapt(I422ToRGB24)},
    {kI444, kRgba, Adapt(I444ToABGR)}, {kI444, kBgra, Adapt(I444ToARGB)}, {kI444, kRgb, Adapt(I444ToRAW)},
    {kI444, kBgr, Adapt(I444ToRGB24)}, {kYuy2, kBgra, Adapt(YUY2ToARGB)}, {kYuy2, kRgba, Adapt(YUY2ToARGB)},
    {kUyvy, kBgra, Adapt(UYVYToARGB)},
};

const Format kGrey = C1(k8u);

// From packed rows to 4:2:0 it averages two chroma rows where we keep one. Its conversions between planar samplings go
// through its scaler, which is another job.
const Conversion kResamplings[] = {
    {kYuy2, kI422, Adapt(YUY2ToI422)}, {kUyvy, kI422, Adapt(UYVYToI422)}, {kI422, kYuy2, Adapt(I422ToYUY2)},
    {kI422, kUyvy, Adapt(I422ToUYVY)}, {kNv12, kI420, Adapt(NV12ToI420)}, {kI420, kNv12, Adapt(I420ToNV12)},
    {kYuy2, kI420, Adapt(YUY2ToI420)}, {kUyvy, kI420, Adapt(UYVYToI420)}, {kYuy2, kNv12, Adapt(YUY2ToNV12)},
    {kUyvy, kNv12, Adapt(UYVYToNV12)}, {kI420, kYuy2, Adapt(I420ToYUY2)}, {kI420, kUyvy, Adapt(I420ToUYVY)},
    {kYuy2, kGrey, Adapt(YUY2ToY)},
};

Job Prepare(Call& call, Instructions instructions) {
  for (const char* otherJob : {"_Filter", "_Interlace"}) {
    if (call.row.name.find(otherJob) != std::string::npos) return {};
  }
  using Table = std::span<const Conversion>;
  for (const Conversion& conversion : call.row.family == "resample" ? Table(kResamplings) : Table(kConversions)) {
    if (conversion.from.name != Kind(call.row.src) || conversion.to.name != Kind(call.row.dst)) continue;
    // It has nothing that needs SSE3, and no flag for it.
    MaskCpuFlags(instructions == Instructions::UpToSse3 ? kCpuInitialized | kCpuHasX86 | kCpuHasSSE2 | kCpuHasERMS
                                                        : -1);
    return {[&] { conversion.convert(call); }};
  }
  return {};
}

const Peer kPeer("libyuv", Prepare);

}  // namespace
}  // namespace kroqw::bench
