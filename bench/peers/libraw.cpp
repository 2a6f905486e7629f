// LibRaw, for the 16-bit demosaics. Only its interpolation step is timed. `./dev bench` holds it to one thread.
#include <libraw/libraw.h>

#include <memory>
#include <stdexcept>

#include "bench/peer.h"

namespace kroqw::bench {
namespace {

using namespace testing;

// The single steps of its pipeline are protected members.
class Developer : public LibRaw {
 public:
  using Method = void (LibRaw::*)();

  static Method MethodFor(const std::string& name) {
    if (name.starts_with("kroiCFAToRGB_16u")) return &Developer::lin_interpolate;
    if (name.starts_with("kroiCFAToBGRA_VNG_16u")) return &Developer::vng_interpolate;
    if (name.starts_with("kroiDemosaicAHD_16u")) return &Developer::ahd_interpolate;
    return nullptr;
  }

  explicit Developer(const Image& mosaic) : samples_(mosaic.Contents()) {
    const auto [width, height] = mosaic.size();
    Check(open_bayer(samples_.data(), static_cast<unsigned>(samples_.size()), static_cast<ushort>(width),
                     static_cast<ushort>(height), 0, 0, 0, 0, 0, LIBRAW_OPENBAYER_RGGB, 0, 0, 0));
    Check(unpack());
  }

  // It interpolates in place, so every run needs the mosaic anew.
  void Reload() {
    Check(raw2image());
    pre_interpolate();
  }

 private:
  static void Check(int error) {
    if (error != LIBRAW_SUCCESS) throw std::runtime_error(libraw_strerror(error));
  }

  Bytes samples_;
};

// It has one build for all processors, so there is one figure.
Job Prepare(Call& call, Instructions instructions) {
  const Developer::Method method = Developer::MethodFor(call.row.name);
  if (!method || instructions != Instructions::Unrestricted) return {};
  const auto developer = std::make_shared<Developer>(call.src);
  return {[=] { (*developer.*method)(); }, [=] { developer->Reload(); }};
}

const Peer kPeer("LibRaw", Prepare);

}  // namespace
}  // namespace kroqw::bench
