#include "kroqw/decode.h"

#include "tests/support/call.h"

namespace kroqw::testing {
namespace {

const Chapter kDecode("decode", []() -> std::vector<Export> {
  return {
      ROW(kroiYCbCrToRGB_8u_C3R, kYuv, kRgb),
      ROW(kroiYCbCrToRGB_8u_AC4R, kYuvx, kRgbx),
      ROW(kroiYCbCrToRGB_8u_P3R, kI444, kRgbPlanes).Order(PlanesLast),
      ROW(kroiYCbCrToRGB_8u_P3C3R, kI444, kRgb),
      ROW(kroiYCbCrToRGB_8u_P3C4R, kI444, kRgba).Order(PlanesLast),
      ROW(kroiYCbCrToBGR_8u_P3C3R, kI444, kBgr),
      ROW(kroiYCbCrToBGR_8u_P3C4R, kI444, kBgra),
      ROW(kroiYCbCrToBGR_709CSC_8u_P3C3R, kI444, kBgr),
      ROW(kroiYCbCrToBGR_709CSC_8u_P3C4R, kI444, kBgra),

      ROW(kroiYCbCr420ToRGB_8u_P3C3R, kI420, kRgb).In420Blocks().Order(PlanesLast),
      ROW(kroiYCbCr420ToBGR_8u_P3C3R, kI420, kBgr).In420Blocks().Order(PlanesLast),
      ROW(kroiYCbCr420ToBGR_8u_P3C4R, kI420, kBgra).In420Blocks().Order(PlanesLast),
      ROW(kroiYCrCb420ToRGB_8u_P3C4R, kYv12, kRgba).In420Blocks().Order(PlanesLast),
      ROW(kroiYCrCb420ToBGR_Filter_8u_P3C4R, kYv12, kBgra).In420Blocks().Order(PlanesLast),
      ROW(kroiYCbCr420ToBGR_709CSC_8u_P3C3R, kI420, kBgr).In420Blocks().Order(PlanesLast),
      ROW(kroiYCbCr420ToBGR_709HDTV_8u_P3C4R, kI420, kBgra).In420Blocks().Order(PlanesLast),
      ROW(kroiYCbCr420ToRGB_8u_P2C3R, kNv12, kRgb).In420Blocks(),
      ROW(kroiYCbCr420ToRGB_8u_P2C4R, kNv12, kRgba).In420Blocks(),
      ROW(kroiYCbCr420ToBGR_8u_P2C3R, kNv12, kBgr).In420Blocks(),
      ROW(kroiYCbCr420ToBGR_8u_P2C4R, kNv12, kBgra).In420Blocks(),
      ROW(kroiYCrCb420ToRGB_8u_P2C3R, kNv21, kRgb).In420Blocks(),
      ROW(kroiYCrCb420ToRGB_8u_P2C4R, kNv21, kRgba).In420Blocks().Order(SizeFirst),
      ROW(kroiYCrCb420ToBGR_8u_P2C3R, kNv21, kBgr).In420Blocks(),
      ROW(kroiYCrCb420ToBGR_8u_P2C4R, kNv21, kBgra).In420Blocks().Order(SizeFirst),
  };
});

}  // namespace
}  // namespace kroqw::testing
