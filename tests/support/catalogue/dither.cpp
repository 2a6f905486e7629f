/*
 * Lists the exports that reduce the number of levels, with or without dithering and noise.
 * MethodRows turns one function into nine rows, one for each method and one more for each method
 * but None with noise, and OneBitRow describes the export with packed bits. Both pass the size of
 * the work buffer on from the library's own query. The chapter joins the groups into one list.
 */
#include "kroqw/dither.h"

#include "tests/support/call.h"

namespace kroqw::testing {
namespace {

using Rows = std::vector<Export>;

constexpr std::pair<const char*, DitherType> kMethods[] = {{"None", DitherNone},
                                                           {"FloydSteinberg", DitherFloydSteinberg},
                                                           {"JarvisJudiceNinke", DitherJarvisJudiceNinke},
                                                           {"Stucki", DitherStucki},
                                                           {"Bayer", DitherBayer}};

// Exactly as large as the query says, and null where it says that none is needed.
uint8_t* WorkBuffer(Call& call, int noiseLevel, DitherType method) {
  // Stays 0 if the query fails without writing, which gives null as well. That null bypasses
  // Tested, so the tests of bad arguments do not count it as a pointer that must be refused.
  int bytes = 0;
  kroiReduceBitsGetBufferSize(ChannelLayoutC1, call.dst.size(), noiseLevel, method, &bytes);
  return bytes > 0 ? call.Tested(call.WorkBuffer(bytes), false) : nullptr;
}

// A row for each method, such as "Stucki", and one for each with noise, such as "StuckiNoise".
template <class Function>
Rows MethodRows(const char* name, Function function, Format src, Format dst) {
  // All the levels of a byte where that is a reduction, as it is what most callers ask for.
  const int typicalLevels = dst.type == k8u && src.type != k8u ? 256 : 200;
  Rows rows;
  const auto add = [&](std::string variant, DitherType method, bool noisy) {
    // Copies what it uses, since it runs after MethodRows has returned.
    const auto invoke = [=](Call& call) {
      // Rows without noise pass 0 and draw nothing from the fuzzer's bytes.
      const int noiseLevel = noisy ? call.Choose(30, 1, 100) : 0;
      // The upper limit follows the destination: 256 for bytes, 65536 for the 16-bit types.
      // Reducing 16u to 8u typically asks for 256 levels, 8u to 8u for 200.
      const int levels = call.Choose(typicalLevels, 2, dst.type == k8u ? 256 : 65536);
      // The buffer is passed as a function so that Invoke makes it after the images' pointers.
      // Made any earlier, it would be counted before Invoke rewinds, and its turn to be null would
      // be lost.
      return call.Invoke(function, noiseLevel, method, levels,
                         [=](Call& c) { return WorkBuffer(c, noiseLevel, method); });
    };
    rows.push_back(Export{name, src, dst, invoke}.Variant(variant));
  };
  for (const auto& [variant, method] : kMethods) {
    add(variant, method, false);
    // None has no noisy twin, which leaves 5 + 4 = 9 rows for a function.
    if (method != DitherNone) add(variant + std::string("Noise"), method, true);
  }
  return rows;
}

#define METHOD_ROWS(function, ...) MethodRows(#function, function, __VA_ARGS__)

// Built by hand because the bit offset stands between the destination step and the size, where
// Invoke would pass kAlphaValue.
Export OneBitRow(const char* variant, DitherType method) {
  static constexpr int kBitOffset = 3;
  // Bytes that hold the offset and the row, rounded up: a width of 5 fills 3 + 5 = 8 bits, one
  // byte, while a width of 30 needs 33 bits and so five bytes.
  const Format bits = {"C1 1u", k8u, {{[](int64_t width) { return (kBitOffset + width + 7) / 8; }}}};
  const auto invoke = [=](Call& call) {
    const uint8_t* src = call.Tested(call.src.Row(0));
    uint8_t* dst = call.Tested(call.dst.Row(0));
    // Must not exceed kBitOffset, as the destination rows have room for that offset and no more.
    const int bitOffset = call.Choose(kBitOffset, 0, kBitOffset);
    const int threshold = call.Choose(127, 0, 255);
    return kroiReduceBits_8u1u_C1R(src, call.src.Step(), dst, call.dst.Step(), bitOffset, call.size, 0, 0, method,
                                   threshold, WorkBuffer(call, 0, method));
  };
  // The first and last byte can hold bits outside the row: at width 30 and offset 3, three bits
  // before it and seven after it.
  return Export{"kroiReduceBits_8u1u_C1R", C1(k8u), bits, invoke}.Variant(variant).WritesPartly();
}

const Chapter kDither("dither", [] {
  // The last entry is a list of two finished rows. With nine rows for each of the 32 functions
  // above it, the chapter has 290.
  const Rows exports[] = {
      METHOD_ROWS(kroiReduceBits_8u_C1R, C1(k8u), C1(k8u)),
      METHOD_ROWS(kroiReduceBits_8u_C3R, C3(k8u), C3(k8u)),
      METHOD_ROWS(kroiReduceBits_8u_C4R, C4(k8u), C4(k8u)),
      METHOD_ROWS(kroiReduceBits_8u_AC4R, AC4(k8u), AC4(k8u)),
      METHOD_ROWS(kroiReduceBits_16u_C1R, C1(k16u), C1(k16u)),
      METHOD_ROWS(kroiReduceBits_16u_C3R, C3(k16u), C3(k16u)),
      METHOD_ROWS(kroiReduceBits_16u_C4R, C4(k16u), C4(k16u)),
      METHOD_ROWS(kroiReduceBits_16u_AC4R, AC4(k16u), AC4(k16u)),
      METHOD_ROWS(kroiReduceBits_16s_C1R, C1(k16s), C1(k16s)),
      METHOD_ROWS(kroiReduceBits_16s_C3R, C3(k16s), C3(k16s)),
      METHOD_ROWS(kroiReduceBits_16s_C4R, C4(k16s), C4(k16s)),
      METHOD_ROWS(kroiReduceBits_16s_AC4R, AC4(k16s), AC4(k16s)),
      METHOD_ROWS(kroiReduceBits_16u8u_C1R, C1(k16u), C1(k8u)),
      METHOD_ROWS(kroiReduceBits_16u8u_C3R, C3(k16u), C3(k8u)),
      METHOD_ROWS(kroiReduceBits_16u8u_C4R, C4(k16u), C4(k8u)),
      METHOD_ROWS(kroiReduceBits_16u8u_AC4R, AC4(k16u), AC4(k8u)),
      METHOD_ROWS(kroiReduceBits_16s8u_C1R, C1(k16s), C1(k8u)),
      METHOD_ROWS(kroiReduceBits_16s8u_C3R, C3(k16s), C3(k8u)),
      METHOD_ROWS(kroiReduceBits_16s8u_C4R, C4(k16s), C4(k8u)),
      METHOD_ROWS(kroiReduceBits_16s8u_AC4R, AC4(k16s), AC4(k8u)),
      METHOD_ROWS(kroiReduceBits_32f8u_C1R, C1(k32f), C1(k8u)),
      METHOD_ROWS(kroiReduceBits_32f8u_C3R, C3(k32f), C3(k8u)),
      METHOD_ROWS(kroiReduceBits_32f8u_C4R, C4(k32f), C4(k8u)),
      METHOD_ROWS(kroiReduceBits_32f8u_AC4R, AC4(k32f), AC4(k8u)),
      METHOD_ROWS(kroiReduceBits_32f16u_C1R, C1(k32f), C1(k16u)),
      METHOD_ROWS(kroiReduceBits_32f16u_C3R, C3(k32f), C3(k16u)),
      METHOD_ROWS(kroiReduceBits_32f16u_C4R, C4(k32f), C4(k16u)),
      METHOD_ROWS(kroiReduceBits_32f16u_AC4R, AC4(k32f), AC4(k16u)),
      METHOD_ROWS(kroiReduceBits_32f16s_C1R, C1(k32f), C1(k16s)),
      METHOD_ROWS(kroiReduceBits_32f16s_C3R, C3(k32f), C3(k16s)),
      METHOD_ROWS(kroiReduceBits_32f16s_C4R, C4(k32f), C4(k16s)),
      METHOD_ROWS(kroiReduceBits_32f16s_AC4R, AC4(k32f), AC4(k16s)),
      {OneBitRow("None", DitherNone), OneBitRow("Stucki", DitherStucki)},
  };
  Rows all;
  for (const Rows& rows : exports) all.insert(all.end(), rows.begin(), rows.end());
  return all;
});

}  // namespace
}  // namespace kroqw::testing
