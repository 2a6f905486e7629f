#include "kroqw/encode.h"

#include "tests/support/call.h"

namespace kroqw::testing {
namespace {

const Chapter kEncode("encode", []() -> std::vector<Export> {
  return {
      ROW(kroiRGBToYCbCr_8u_C3R, kRgb, kYuv),
      ROW(kroiRGBToYCbCr_8u_AC4R, kRgbx, kYuvx),
      ROW(kroiRGBToYCbCr_8u_C3P3R, kRgb, kI444),
      ROW(kroiRGBToYCbCr_8u_AC4P3R, kRgbx, kI444),
      ROW(kroiRGBToYCbCr_8u_P3R, kRgbPlanes, kI444).Order(PlanesLast),

      ROW(kroiRGBToYCbCr420_8u_C3P3R, kRgb, kI420).In420Blocks().Order(PlanesLast),
      ROW(kroiBGRToYCbCr420_8u_C3P3R, kBgr, kI420).In420Blocks().From(2, 2),
      ROW(kroiBGRToYCbCr420_8u_AC4P3R, kBgrx, kI420).In420Blocks().From(2, 2),
      ROW(kroiBGRToYCrCb420_8u_C3P3R, kBgr, kYv12).In420Blocks().From(2, 2),
      ROW(kroiBGRToYCrCb420_8u_AC4P3R, kBgrx, kYv12).In420Blocks().From(2, 2),
      ROW(kroiRGBToYCrCb420_8u_AC4P3R, kRgbx, kYv12).In420Blocks().From(2, 2),
      ROW(kroiRGBToYCbCr420_8u_C3P2R, kRgb, kNv12).In420Blocks(),
      ROW(kroiRGBToYCbCr420_8u_C4P2R, kRgbx, kNv12).In420Blocks(),
      ROW(kroiBGRToYCbCr420_8u_C3P2R, kBgr, kNv12).In420Blocks(),
      ROW(kroiBGRToYCbCr420_8u_AC4P2R, kBgrx, kNv12).In420Blocks(),
  };
});

}  // namespace
}  // namespace kroqw::testing
