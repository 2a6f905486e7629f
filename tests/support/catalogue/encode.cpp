/*
 * Lists the exports that turn RGB or BGR into luma and chroma, packed, planar or subsampled. ROW
 * pairs each function with its formats, and chained calls record what sets it apart, such as
 * blocks, the order of its checks, filtered chroma or a gamma transfer. The whole list then goes
 * through WithTolerances, which completes the model and sets the permitted error, so a tolerance
 * given in the list itself would be overwritten.
 */
#include "kroqw/encode.h"

#include "tests/support/call.h"

namespace kroqw::testing {
namespace {

// Rows that name no model encode BT.601, within 1 of the real-valued formula. Analog chroma is rounded twice, and
// stays within 2.
std::vector<Export> WithTolerances(std::vector<Export> rows) {
  // By reference, so that Model and Tolerance change the rows that are returned and not copies.
  for (Export& row : rows) {
    // A row without a Model call arrives here as None and leaves as Bt601. Forgetting the call on
    // a 709 export would therefore test it against the wrong formula, with no complaint from the
    // table.
    if (row.model == LumaChroma::None) row.Model(LumaChroma::Bt601);
    // Depends on the model alone: the Analog rows get 2.0, while Bt601, Bt709Csc and Bt709Hdtv get
    // 1.0.
    row.Tolerance(row.model == LumaChroma::Analog ? 2.0 : 1.0);
  }
  return rows;
}

const Chapter kEncode("encode", []() -> std::vector<Export> {
  // Here the destination format carries the order of chroma: YCrCb rows write kYv12 or kYvyu,
  // CbYCr rows kUyvy. Sources with a fourth channel are mostly kRgbx or kBgrx; the exception is
  // kroiRGBToYUV_8u_AC4P4R, which takes kRgba because its destination P4 has a fourth plane to
  // fill. Two rows filter chroma, and the one named Gamma also transfers gamma, so the formula
  // must account for both. The 4:1:1 rows name StatusOddSize with their blocks of 4 by 1, which
  // the 4:2:2 row with blocks of 2 by 1 leaves at the default. PlanesLast must match the export,
  // as it decides which error wins when a plane is null and the size is bad too.
  return WithTolerances({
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

      ROW(kroiBGRToYCbCr420_709CSC_8u_C3P3R, kBgr, kI420).In420Blocks().From(2, 2).Model(LumaChroma::Bt709Csc),
      ROW(kroiBGRToYCbCr420_709CSC_8u_AC4P3R, kBgrx, kI420).In420Blocks().From(2, 2).Model(LumaChroma::Bt709Csc),
      ROW(kroiBGRToYCrCb420_709CSC_8u_C3P3R, kBgr, kYv12).In420Blocks().From(2, 2).Model(LumaChroma::Bt709Csc),
      ROW(kroiBGRToYCrCb420_709CSC_8u_AC4P3R, kBgrx, kYv12).In420Blocks().From(2, 2).Model(LumaChroma::Bt709Csc),
      ROW(kroiBGRToYCbCr420_709CSC_8u_C3P2R, kBgr, kNv12).In420Blocks().From(2, 2).Model(LumaChroma::Bt709Csc),
      ROW(kroiBGRToYCbCr420_709CSC_8u_AC4P2R, kBgrx, kNv12).In420Blocks().From(2, 2).Model(LumaChroma::Bt709Csc),
      ROW(kroiBGRToYCbCr420_709HDTV_8u_AC4P3R, kBgrx, kI420).In420Blocks().From(2, 2).Model(LumaChroma::Bt709Hdtv),

      ROW(kroiRGBToYCbCr422_8u_C3C2R, kRgb, kYuy2),
      ROW(kroiRGBToYCrCb422_8u_C3C2R, kRgb, kYvyu),
      ROW(kroiRGBToYCbCr422_8u_P3C2R, kRgbPlanes, kYuy2).Order(PlanesLast),
      ROW(kroiRGBToYCrCb422_8u_P3C2R, kRgbPlanes, kYvyu).Order(PlanesLast),
      ROW(kroiBGRToYCbCr422_8u_C3C2R, kBgr, kYuy2).From(2, 1),
      ROW(kroiBGRToYCbCr422_8u_AC4C2R, kBgrx, kYuy2).From(2, 1),
      ROW(kroiBGRToCbYCr422_8u_AC4C2R, kBgrx, kUyvy),
      ROW(kroiBGRToCbYCr422_709HDTV_8u_C3C2R, kBgr, kUyvy).Model(LumaChroma::Bt709Hdtv),
      ROW(kroiBGRToCbYCr422_709HDTV_8u_AC4C2R, kBgrx, kUyvy).Model(LumaChroma::Bt709Hdtv),
      ROW(kroiRGBToCbYCr422_8u_C3C2R, kRgb, kUyvy).FiltersChroma(),
      ROW(kroiRGBToCbYCr422Gamma_8u_C3C2R, kRgb, kUyvy).FiltersChroma().TransfersGamma(),
      ROW(kroiRGBToYCbCr422_8u_C3P3R, kRgb, kI422).From(2, 1).InBlocks(2, 1),
      ROW(kroiBGRToYCbCr422_8u_C3P3R, kBgr, kI422).From(2, 1),
      ROW(kroiBGRToYCbCr422_8u_AC4P3R, kBgrx, kI422).From(2, 1),

      ROW(kroiBGRToYCbCr411_8u_C3P3R, kBgr, kI411).From(4, 1).InBlocks(4, 1, StatusOddSize),
      ROW(kroiBGRToYCbCr411_8u_AC4P3R, kBgrx, kI411).From(4, 1).InBlocks(4, 1, StatusOddSize),

      ROW(kroiRGBToYUV_8u_C3R, kRgb, kYuv).Model(LumaChroma::Analog),
      ROW(kroiRGBToYUV_8u_C3P3R, kRgb, kI444).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiRGBToYUV_8u_P3R, kRgbPlanes, kI444).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiRGBToYUV_8u_AC4R, kRgbx, kYuvx).Model(LumaChroma::Analog),
      ROW(kroiRGBToYUV_8u_AC4P4R, kRgba, P4(k8u)).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiRGBToYUV420_8u_C3P3R, kRgb, kI420).In420Blocks().Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiRGBToYUV420_8u_C3P3, kRgb, kI420).In420Blocks().Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiRGBToYUV420_8u_P3R, kRgbPlanes, kI420).In420Blocks().Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiRGBToYUV420_8u_P3, kRgbPlanes, kI420).In420Blocks().Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiBGRToYUV420_8u_AC4P3R, kBgrx, kI420).In420Blocks().Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiRGBToYUV422_8u_C3P3R, kRgb, kWholeI422).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiRGBToYUV422_8u_C3P3, kRgb, kWholeI422).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiRGBToYUV422_8u_P3R, kRgbPlanes, kWholeI422).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiRGBToYUV422_8u_P3, kRgbPlanes, kWholeI422).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiRGBToYUV422_8u_C3C2R, kRgb, kYuy2).Model(LumaChroma::Analog),
  });
});

}  // namespace
}  // namespace kroqw::testing
