// zimg, for the planar float forms of gamma and the colour twist, and for the reduction of one channel to 8 bits.
#include <zimg.h>

#include <memory>
#include <stdexcept>

#include "bench/peer.h"

namespace kroqw::bench {
namespace {

using namespace testing;

// What zimg is asked to do. It starts as a copy of full-range RGB or grey planes, in the sample types of a call.
struct Conversion {
  Conversion(const Call& call, Instructions instructions) : from(FormatOf(call.src)), to(FormatOf(call.dst)) {
    zimg_graph_builder_params_default(&options, ZIMG_API_VERSION);
    options.cpu_type = instructions == Instructions::UpToSse3 ? ZIMG_CPU_X86_SSE3 : ZIMG_CPU_AUTO_64B;
  }

  static zimg_image_format FormatOf(const Image& image) {
    const SampleType type = image.format().type;
    const bool isRgb = image.PlaneCount() == 3;
    zimg_image_format format;
    zimg_image_format_default(&format, ZIMG_API_VERSION);
    format.width = image.size().width;
    format.height = image.size().height;
    format.pixel_type = type == k8u ? ZIMG_PIXEL_BYTE : type == k32f ? ZIMG_PIXEL_FLOAT : ZIMG_PIXEL_WORD;
    format.pixel_range = ZIMG_RANGE_FULL;
    format.color_family = isRgb ? ZIMG_COLOR_RGB : ZIMG_COLOR_GREY;
    format.matrix_coefficients = isRgb ? ZIMG_MATRIX_RGB : ZIMG_MATRIX_UNSPECIFIED;
    return format;
  }

  zimg_image_format from, to;
  zimg_graph_builder_params options;
};

// zimg needs every row, and its scratch memory, to start at a whole one of these.
struct alignas(64) CacheLine {
  uint8_t bytes[64];
};

template <class Buffer>
Buffer BufferOf(const Image& image) {
  Buffer buffer = {ZIMG_API_VERSION};
  for (int k = 0; k < image.PlaneCount(); ++k) buffer.plane[k] = {image.Row(0, k), image.Step(k), ZIMG_BUFFER_MAX};
  return buffer;
}

// Builds the graph of a conversion, and returns the job that runs it on the images of the call.
Job JobOf(const Conversion& conversion, const Call& call) {
  if (call.src.Step() % sizeof(CacheLine) != 0 || call.dst.Step() % sizeof(CacheLine) != 0) return {};
  const std::shared_ptr<zimg_filter_graph> graph(
      zimg_filter_graph_build(&conversion.from, &conversion.to, &conversion.options), zimg_filter_graph_free);
  size_t scratchBytes = 0;
  if (!graph || zimg_filter_graph_get_tmp_size(graph.get(), &scratchBytes) != ZIMG_ERROR_SUCCESS) {
    throw std::runtime_error("zimg refuses the work of " + call.row.Label());
  }
  return {[graph, src = BufferOf<zimg_image_buffer_const>(call.src), dst = BufferOf<zimg_image_buffer>(call.dst),
           scratch = std::vector<CacheLine>(scratchBytes / sizeof(CacheLine) + 1)]() mutable {
    zimg_filter_graph_process(graph.get(), &src, &dst, scratch.data(), nullptr, nullptr, nullptr, nullptr);
  }};
}

// A 3 x 3 matrix without offsets is the nearest that it has to a twist.
Conversion Matrix(Conversion conversion) {
  conversion.to.color_family = ZIMG_COLOR_YUV;
  conversion.to.matrix_coefficients = ZIMG_MATRIX_BT709;
  return conversion;
}

// Its BT.709 curve, computed and not interpolated from a table.
Conversion Curve(Conversion conversion, bool forward) {
  conversion.from.color_primaries = conversion.to.color_primaries = ZIMG_PRIMARIES_BT709;
  conversion.from.transfer_characteristics = forward ? ZIMG_TRANSFER_LINEAR : ZIMG_TRANSFER_BT709;
  conversion.to.transfer_characteristics = forward ? ZIMG_TRANSFER_BT709 : ZIMG_TRANSFER_LINEAR;
  conversion.options.allow_approximate_gamma = false;
  return conversion;
}

// It always gives all 256 levels, and adds no noise.
Conversion Dithered(Conversion conversion, zimg_dither_type_e method) {
  conversion.options.dither_type = method;
  return conversion;
}

Job Prepare(Call& call, Instructions instructions) {
  const Conversion copy(call, instructions);
  if (call.row.name == "kroiColorTwist_32f_P3R") return JobOf(Matrix(copy), call);
  if (call.row.name == "kroiGammaFwd_32f_P3R") return JobOf(Curve(copy, true), call);
  if (call.row.name == "kroiGammaInv_32f_P3R") return JobOf(Curve(copy, false), call);
  if (call.row.name == "kroiReduceBits_16u8u_C1R" || call.row.name == "kroiReduceBits_32f8u_C1R") {
    if (call.row.variant == "None") return JobOf(Dithered(copy, ZIMG_DITHER_NONE), call);
    if (call.row.variant == "Bayer") return JobOf(Dithered(copy, ZIMG_DITHER_ORDERED), call);
    if (call.row.variant == "FloydSteinberg") return JobOf(Dithered(copy, ZIMG_DITHER_ERROR_DIFFUSION), call);
  }
  return {};
}

const Peer kPeer("zimg", Prepare);

}  // namespace
}  // namespace kroqw::bench
