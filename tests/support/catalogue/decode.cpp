/*
 * Lists the exports that turn luma and chroma into RGB or gray, each with its source and
 * destination format and the rules that the tests hold it to. ROW makes a row that Call::Invoke
 * can call, and the calls chained to it adjust that row. The 8-bit rows pass through
 * WithTolerances, which fills in the model and the permitted error; the v210 rows are added after
 * that step and keep what they were given.
 */
#include "kroqw/decode.h"

#include "tests/support/call.h"

namespace kroqw::testing {
namespace {

// The format with its step counted in samples.
Format InSamples(Format format) {
  // Call divides a step in bytes by stepUnit before it passes it on. With samples of two bytes, a
  // step of 384 bytes is passed as 192.
  format.stepUnit = SampleBytes(format.type);
  return format;
}

// How many 10-bit fields a row must have, up to its last Y, or up to the Cr of a last pixel that has no partner.
int64_t LumaFields(int64_t width) { return 2 * width; }
// Fields run Cb, Y, Cr, Y, so the Cr of an unpaired last pixel lies one field past its Y. A width
// of 3 needs 7 fields for colour but 6 for luma.
int64_t ColourFields(int64_t width) { return 2 * width + width % 2; }

// A 32-bit word holds three fields, and a word begun must be there in full. At width 3,
// ColourFields asks for 7 fields, so (7 + 2) / 3 * 4 = 12 bytes; LumaFields asks for 6, so 8
// bytes. The guarded images have just these bytes, so a count that is too large would hide a read
// past the row.
Format V210(int64_t (*fields)(int64_t)) {
  return InSamples({"v210", k32u, {{[=](int64_t width) { return (fields(width) + 2) / 3 * 4; }}}});
}

// The 8-bit rows that name no model decode BT.601, within 1.3 of the real-valued formula. Analog blocks keep one
// fractional bit or none, and stay within 2.1.
std::vector<Export> WithTolerances(std::vector<Export> rows) {
  for (Export& row : rows) {
    // None marks a row without a Model call. A row that is meant to stay without a model therefore
    // has to be added after this function, not passed through it.
    if (row.model == LumaChroma::None) row.Model(LumaChroma::Bt601);
    row.Tolerance(row.model == LumaChroma::Analog ? 2.1 : 1.3);
  }
  return rows;
}

const Chapter kDecode("decode", []() -> std::vector<Export> {
  // The format must agree with the order of chroma in the name: YCrCb rows take kYv12, kNv21 or
  // kYvyu, where Cr comes first, and YCbCr rows take kI420, kNv12 or kYuy2. A mix-up would swap
  // the two chroma components in the expected colours. Order says when an export tests its
  // pointers: PlanesLast puts the planes in an array after the size, and SizeFirst puts single
  // pointers after it too, as for two of the kNv21 rows. No row names an alpha value, because
  // Invoke gives kAlphaValue to an integer parameter that does not follow a plane.
  std::vector<Export> rows = WithTolerances({
      ROW(kroiYCbCrToRGB_8u_C3R, kYuv, kRgb),
      ROW(kroiYCbCrToRGB_8u_AC4R, kYuvx, kRgbx),
      ROW(kroiYCbCrToRGB_8u_P3R, kI444, kRgbPlanes).Order(PlanesLast),
      ROW(kroiYCbCrToRGB_8u_P3C3R, kI444, kRgb),
      ROW(kroiYCbCrToRGB_8u_P3C4R, kI444, kRgba).Order(PlanesLast),
      ROW(kroiYCbCrToBGR_8u_P3C3R, kI444, kBgr),
      ROW(kroiYCbCrToBGR_8u_P3C4R, kI444, kBgra),
      ROW(kroiYCbCrToBGR_709CSC_8u_P3C3R, kI444, kBgr).Model(LumaChroma::Bt709Csc),
      ROW(kroiYCbCrToBGR_709CSC_8u_P3C4R, kI444, kBgra).Model(LumaChroma::Bt709Csc),

      ROW(kroiYCbCr420ToRGB_8u_P3C3R, kI420, kRgb).In420Blocks().Order(PlanesLast),
      ROW(kroiYCbCr420ToBGR_8u_P3C3R, kI420, kBgr).In420Blocks().Order(PlanesLast),
      ROW(kroiYCbCr420ToBGR_8u_P3C4R, kI420, kBgra).In420Blocks().Order(PlanesLast),
      ROW(kroiYCrCb420ToRGB_8u_P3C4R, kYv12, kRgba).In420Blocks().Order(PlanesLast),
      ROW(kroiYCrCb420ToBGR_Filter_8u_P3C4R, kYv12, kBgra).In420Blocks().Order(PlanesLast).InterpolatesChroma(),
      ROW(kroiYCbCr420ToBGR_709CSC_8u_P3C3R, kI420, kBgr).In420Blocks().Order(PlanesLast).Model(LumaChroma::Bt709Csc),
      ROW(kroiYCbCr420ToBGR_709HDTV_8u_P3C4R, kI420, kBgra)
          .In420Blocks()
          .Order(PlanesLast)
          .Model(LumaChroma::Bt709Hdtv),
      ROW(kroiYCbCr420ToRGB_8u_P2C3R, kNv12, kRgb).In420Blocks(),
      ROW(kroiYCbCr420ToRGB_8u_P2C4R, kNv12, kRgba).In420Blocks(),
      ROW(kroiYCbCr420ToBGR_8u_P2C3R, kNv12, kBgr).In420Blocks(),
      ROW(kroiYCbCr420ToBGR_8u_P2C4R, kNv12, kBgra).In420Blocks(),
      ROW(kroiYCrCb420ToRGB_8u_P2C3R, kNv21, kRgb).In420Blocks(),
      ROW(kroiYCrCb420ToRGB_8u_P2C4R, kNv21, kRgba).In420Blocks().Order(SizeFirst),
      ROW(kroiYCrCb420ToBGR_8u_P2C3R, kNv21, kBgr).In420Blocks(),
      ROW(kroiYCrCb420ToBGR_8u_P2C4R, kNv21, kBgra).In420Blocks().Order(SizeFirst),

      ROW(kroiYCbCr422ToRGB_8u_C2C3R, kYuy2, kRgb),
      ROW(kroiYCbCr422ToRGB_8u_C2C4R, kYuy2, kRgba),
      ROW(kroiYCbCr422ToRGB_8u_C2P3R, kYuy2, kRgbPlanes).Order(PlanesLast),
      ROW(kroiYCbCr422ToBGR_8u_C2C3R, kYuy2, kBgr).From(2, 1),
      ROW(kroiYCbCr422ToBGR_8u_C2C4R, kYuy2, kBgra).From(2, 1),
      ROW(kroiYCrCb422ToRGB_8u_C2C3R, kYvyu, kRgb),
      ROW(kroiYCrCb422ToRGB_8u_C2C4R, kYvyu, kRgba),
      ROW(kroiYCrCb422ToRGB_8u_C2P3R, kYvyu, kRgbPlanes).Order(PlanesLast),
      ROW(kroiYCrCb422ToBGR_8u_C2C3R, kYvyu, kBgr),
      ROW(kroiYCrCb422ToBGR_8u_C2C4R, kYvyu, kBgra),
      ROW(kroiCbYCr422ToRGB_8u_C2C3R, kUyvy, kRgb),
      ROW(kroiCbYCr422ToBGR_8u_C2C4R, kUyvy, kBgra),
      ROW(kroiCbYCr422ToBGR_709HDTV_8u_C2C3R, kUyvy, kBgr).Model(LumaChroma::Bt709Hdtv),
      ROW(kroiCbYCr422ToBGR_709HDTV_8u_C2C4R, kUyvy, kBgra).Model(LumaChroma::Bt709Hdtv),
      ROW(kroiYCbCr422ToRGB_8u_P3C3R, kI422, kRgb).From(2, 1).InBlocks(2, 1),
      ROW(kroiYCbCr422ToBGR_8u_P3C3R, kI422, kBgr).From(2, 1).InBlocks(2, 1),

      ROW(kroiYCbCr411ToBGR_8u_P3C3R, kI411, kBgr).From(4, 1),
      ROW(kroiYCbCr411ToBGR_8u_P3C4R, kI411, kBgra).From(4, 1),

      ROW(kroiYUVToRGB_8u_C3R, kYuv, kRgb).Model(LumaChroma::Analog),
      ROW(kroiYUVToRGB_8u_C3C4R, kYuv, kRgba).Model(LumaChroma::Analog),
      ROW(kroiYUVToRGB_8u_AC4R, kYuvx, kRgbx).Model(LumaChroma::Analog),
      ROW(kroiYUVToRGB_8u_P3R, kI444, kRgbPlanes).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiYUVToRGB_8u_P3C3R, kI444, kRgb).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiYUV420ToRGB_8u_P3C3R, kI420, kRgb).In420Blocks().Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiYUV420ToRGB_8u_P3C3, kI420, kRgb).In420Blocks().Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiYUV420ToRGB_8u_P3R, kI420, kRgbPlanes).In420Blocks().Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiYUV420ToRGB_8u_P3, kI420, kRgbPlanes).In420Blocks().Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiYUV420ToRGB_8u_P3AC4R, kI420, kRgba).In420Blocks().Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiYUV420ToBGR_8u_P3C3R, kI420, kBgr).In420Blocks().Order(PlanesLast).From(2, 2).Model(LumaChroma::Analog),
      ROW(kroiYUV422ToRGB_8u_P3C3R, kWholeI422, kRgb).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiYUV422ToRGB_8u_P3C3, kWholeI422, kRgb).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiYUV422ToRGB_8u_P3R, kWholeI422, kRgbPlanes).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiYUV422ToRGB_8u_P3, kWholeI422, kRgbPlanes).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiYUV422ToRGB_8u_P3AC4R, kWholeI422, kRgba).Order(PlanesLast).Model(LumaChroma::Analog),
      ROW(kroiYUV422ToRGB_8u_C2C3R, kYuy2, kRgb).Model(LumaChroma::Analog),
  });
  // Kept apart from the 8-bit rows, whose tolerance of 1.3 is not meant for 16-bit results. Gray
  // uses LumaFields, since it has no need of the Cr after a last Y; the colour rows use
  // ColourFields. Steps on both sides are counted in samples.
  const Export v210[] = {
      ROW(kroiYUV422v210ToRGB_709HDTV_32u16u_C3, V210(ColourFields), InSamples(C3(k16u)))
          .PositiveSteps()
          .Model(LumaChroma::Bt709Hdtv),
      ROW(kroiYUV422v210ToBGR_709HDTV_32u16u_C3, V210(ColourFields), InSamples(C3(k16u).Reversed()))
          .PositiveSteps()
          .Model(LumaChroma::Bt709Hdtv),
      ROW(kroiYUV422v210ToGray_709HDTV_32u16u_C3C1, V210(LumaFields), InSamples(C1(k16u)))
          .PositiveSteps()
          .Model(LumaChroma::Bt709Hdtv),
  };
  // Has to follow WithTolerances, which would otherwise set the tolerance of these rows as well.
  rows.insert(rows.end(), std::begin(v210), std::end(v210));
  return rows;
});

}  // namespace
}  // namespace kroqw::testing
