// libswscale, for the encoders and decoders.
#include <map>
#include <memory>

#include "bench/peer.h"

extern "C" {
#include <libavutil/cpu.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace kroqw::bench {
namespace {

using namespace testing;

// The order of planes makes no difference to the time.
const std::map<std::string, AVPixelFormat> kFormats = {
    {kRgb.name, AV_PIX_FMT_RGB24},    {kBgr.name, AV_PIX_FMT_BGR24},      {kRgbx.name, AV_PIX_FMT_RGBA},
    {kBgrx.name, AV_PIX_FMT_BGRA},    {kRgba.name, AV_PIX_FMT_RGBA},      {kBgra.name, AV_PIX_FMT_BGRA},
    {kI444.name, AV_PIX_FMT_YUV444P}, {kRgbPlanes.name, AV_PIX_FMT_GBRP}, {kI422.name, AV_PIX_FMT_YUV422P},
    {kI420.name, AV_PIX_FMT_YUV420P}, {kYv12.name, AV_PIX_FMT_YUV420P},   {kI411.name, AV_PIX_FMT_YUV411P},
    {kNv12.name, AV_PIX_FMT_NV12},    {kNv21.name, AV_PIX_FMT_NV21},      {kYuy2.name, AV_PIX_FMT_YUYV422},
    {kYvyu.name, AV_PIX_FMT_YVYU422}, {kUyvy.name, AV_PIX_FMT_UYVY422},
};

// It reads and writes past the ends of rows, so it gets images of its own with rows to spare.
struct RoomyImage {
  // Only the format and size of `like` are taken, not its pixels: the image holds random samples.
  explicit RoomyImage(const Image& like)
      : image(like.format(), {like.size().width, like.size().height + 4}, {.flush = Flush::AtStart, .alignment = 32}) {
    Random random;
    image.Scribble(random);
    // The planes start at row 1, so of the four extra rows one lies before the picture and three
    // after it. The pointers are valid only as long as `image` is.
    for (int k = 0; k < image.PlaneCount(); ++k)
      planes[k] = image.Row(1, k), steps[k] = static_cast<int>(image.Step(k));
  }

  Image image;
  uint8_t* planes[4] = {};
  int steps[4] = {};
};

Job Prepare(Call& call, Instructions instructions) {
  const Export& row = call.row;
  if (row.family != "encode" && row.family != "decode") return {};
  if (!kFormats.contains(row.src.name) || !kFormats.contains(row.dst.name)) return {};
  if (row.name.find("Gamma") != std::string::npos) return {};

  constexpr int kUpToSse3 =
      AV_CPU_FLAG_MMX | AV_CPU_FLAG_MMXEXT | AV_CPU_FLAG_SSE | AV_CPU_FLAG_SSE2 | AV_CPU_FLAG_SSE3 | AV_CPU_FLAG_CMOV;
  // The flags hold for the whole process, and sws_getContext picks its routines by them, so they
  // must be set first. -1 brings back detection, which undoes the mask of an earlier call for
  // SSE3.
  av_force_cpu_flags(instructions == Instructions::UpToSse3 ? kUpToSse3 : -1);
  av_log_set_level(AV_LOG_ERROR);
  const auto [width, height] = call.size;
  // Both sizes are equal, so the picture is converted but not scaled.
  const std::shared_ptr<SwsContext> context(
      sws_getContext(width, height, kFormats.at(row.src.name), width, height, kFormats.at(row.dst.name), SWS_POINT,
                     nullptr, nullptr, nullptr),
      sws_freeContext);
  if (!context) return {};
  const auto src = std::make_shared<RoomyImage>(call.src), dst = std::make_shared<RoomyImage>(call.dst);
  // The job shares ownership of the context and both images, so they outlive this function and go
  // with the last copy of the job.
  return {[=, rows = height] { sws_scale(context.get(), src->planes, src->steps, 0, rows, dst->planes, dst->steps); }};
}

// The constructor adds it to Peer::All(), where the benchmark finds it.
const Peer kPeer("swscale", Prepare);

}  // namespace
}  // namespace kroqw::bench
