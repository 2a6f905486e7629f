// lcms2, for packed Lab. It converts between sRGB and Lab, so it also applies a transfer function.
#include <lcms2.h>

#include <map>
#include <memory>

#include "bench/peer.h"

namespace kroqw::bench {
namespace {

using namespace testing;

const std::map<std::string, cmsUInt32Number> kFormats = {
    {"C3 8u", TYPE_RGB_8},    {"C3 8u BGR", TYPE_BGR_8},    {"C3 8u Lab", TYPE_Lab_8},    {"C3 16u Lab", TYPE_Lab_16},
    {"C3 32f", TYPE_RGB_FLT}, {"C3 32f BGR", TYPE_BGR_FLT}, {"C3 32f Lab", TYPE_Lab_FLT},
};

using Handle = std::shared_ptr<void>;

Handle ProfileOf(cmsUInt32Number format) {
  return {T_COLORSPACE(format) == PT_Lab ? cmsCreateLab4Profile(nullptr) : cmsCreate_sRGBProfile(), cmsCloseProfile};
}

// It has no vector code to restrict, so it is timed once.
Job Prepare(Call& call, Instructions instructions) {
  if (instructions != Instructions::Unrestricted) return {};
  if (!kFormats.contains(call.row.src.name) || !kFormats.contains(call.row.dst.name)) return {};
  const cmsUInt32Number from = kFormats.at(call.row.src.name), to = kFormats.at(call.row.dst.name);
  if (T_COLORSPACE(from) == T_COLORSPACE(to)) return {};

  const Handle transform(
      cmsCreateTransform(ProfileOf(from).get(), from, ProfileOf(to).get(), to, INTENT_RELATIVE_COLORIMETRIC, 0),
      cmsDeleteTransform);
  return {[&call, transform] {
    for (int y = 0; y < call.size.height; ++y) {
      cmsDoTransform(transform.get(), call.src.Row(y), call.dst.Row(y), call.size.width);
    }
  }};
}

const Peer kPeer("lcms2", Prepare);

}  // namespace
}  // namespace kroqw::bench
