// Frames pass both ways between this library and the ffmpeg program, and must still show the picture they came from.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/expect.h"

namespace kroqw::testing {
namespace {

constexpr ImageSize kSize = {384, 96};  // a multiple of 48, to which v210 rows are padded

// In 8-bit levels. Two conversions round to studio range and back, and the two sides site and filter chroma in ways of
// their own. Exchanged channels or the wrong matrix are off by 20 and more.
constexpr double kTolerance = 5;

// Smooth, so that subsampling costs little, but with strong colours and no symmetry.
Image Picture() {
  Image picture(kRgb, kSize);
  for (int y = 0; y < kSize.height; ++y) {
    for (int x = 0; x < kSize.width; ++x) {
      const auto wave = [&](double phase) { return std::round(128 + 120 * std::sin(x / 120.0 + phase)); };
      picture.SetColour(x, y, {wave(y / 90.0), wave(2 - y / 120.0), wave(4)});
    }
  }
  return picture;
}

// Runs ffmpeg on one raw frame.
Bytes Ffmpeg(const Bytes& frame, const std::string& pixelFormat, const std::string& outputOptions) {
  const std::string stem = ::testing::TempDir() + "kroqw_frame_" + std::to_string(getpid());
  const std::string in = stem + ".in", out = stem + ".out";
  std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(frame.data()), std::ssize(frame));
  const std::string command = "ffmpeg -nostdin -v error -y -f rawvideo -s " + std::to_string(kSize.width) + "x" +
                              std::to_string(kSize.height) + " -pix_fmt " + pixelFormat + " -i '" + in +
                              "' -sws_flags bilinear+accurate_rnd+full_chroma_int " + outputOptions + " -f rawvideo '" +
                              out + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const Bytes result(std::istreambuf_iterator<char>(std::ifstream(out, std::ios::binary).rdbuf()), {});
  std::filesystem::remove(in);
  std::filesystem::remove(out);
  return result;
}

// `black` and `white` are the codes that `rgb` has for 0 and 255.
double DistanceFromPicture(const Image& rgb, double black = 0, double white = 255) {
  const Image picture = Picture();
  double largest = 0;
  for (int y = 0; y < kSize.height; ++y) {
    for (int x = 0; x < kSize.width; ++x) {
      for (int k = 0; k < 3; ++k) {
        largest =
            std::max(largest, std::abs((rgb.Get(k, x, y) - black) * 255 / (white - black) - picture.Get(k, x, y)));
      }
    }
  }
  return largest;
}

TEST(Ffmpeg, MakesFramesThatWeDecode) {
  const std::pair<const char*, const char*> cases[] = {
      {"-pix_fmt yuv420p", "kroiYCbCr420ToRGB_8u_P3C3R"},
      {"-pix_fmt nv12", "kroiYCbCr420ToBGR_8u_P2C4R"},
      {"-pix_fmt nv21", "kroiYCrCb420ToRGB_8u_P2C3R"},
      {"-pix_fmt yuyv422", "kroiYCbCr422ToRGB_8u_C2C3R"},
      {"-pix_fmt uyvy422", "kroiCbYCr422ToBGR_8u_C2C4R"},
      {"-pix_fmt yuv411p", "kroiYCbCr411ToBGR_8u_P3C3R"},
      {"-pix_fmt yuv420p -vf scale=out_color_matrix=bt709", "kroiYCbCr420ToBGR_709CSC_8u_P3C3R"},
  };
  for (const auto& [options, decoder] : cases) {
    Call call(decoder, kSize);
    call.src.SetContents(Ffmpeg(Picture().Contents(), "rgb24", options));
    ASSERT_EQ(call.Run(), StatusOk);
    EXPECT_LE(DistanceFromPicture(call.dst), kTolerance) << options;
  }
}

TEST(Ffmpeg, MakesV210ThatWeDecode) {
  Call call("kroiYUV422v210ToRGB_709HDTV_32u16u_C3", kSize);
  call.src.SetContents(Ffmpeg(Picture().Contents(), "rgb24", "-vf scale=out_color_matrix=bt709 -c:v v210"));
  ASSERT_EQ(call.Run(), StatusOk);
  EXPECT_LE(DistanceFromPicture(call.dst, 64, 940), kTolerance);
}

TEST(Ffmpeg, ReadsFramesThatWeEncode) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"kroiRGBToYCbCr420_8u_C3P3R", "yuv420p", "bt601"}, {"kroiBGRToYCbCr420_8u_AC4P2R", "nv12", "bt601"},
      {"kroiRGBToYCbCr422_8u_C3C2R", "yuyv422", "bt601"}, {"kroiBGRToCbYCr422_8u_AC4C2R", "uyvy422", "bt601"},
      {"kroiBGRToYCbCr411_8u_C3P3R", "yuv411p", "bt601"}, {"kroiBGRToYCbCr420_709CSC_8u_C3P2R", "nv12", "bt709"},
  };
  const Image picture = Picture();
  for (const auto& [encoder, pixelFormat, matrix] : cases) {
    Call call(encoder, kSize);
    for (int y = 0; y < kSize.height; ++y) {
      for (int x = 0; x < kSize.width; ++x) call.src.SetColour(x, y, picture.Colour(x, y));
    }
    ASSERT_EQ(call.Run(), StatusOk);
    Image rgb(kRgb, kSize);
    rgb.SetContents(
        Ffmpeg(call.dst.Contents(), pixelFormat, std::string("-pix_fmt rgb24 -vf scale=in_color_matrix=") + matrix));
    EXPECT_LE(DistanceFromPicture(rgb), kTolerance) << encoder;
  }
}

}  // namespace
}  // namespace kroqw::testing
