#include "tests/support/digest.h"

#include <cinttypes>
#include <cstdio>

#include "tests/support/call.h"

namespace kroqw::testing {

std::string Digest(const Export& row) {
  uint64_t digest = 0xcbf29ce484222325;
  Random random;
  // Tall, so that the columns after the last whole block get their share of colours.
  for (const int width : {1, 2, 3, 7, 12, 15, 24, 29, 46, 63, 128}) {
    for (const int height : {5, 400}) {
      if (row.StatusFor({width, height}) < StatusOk) continue;
      Call call(row, {width, height});
      call.dst.Scribble(random);
      call.Input().Randomize(random);
      digest += call.Run();
      for (const uint8_t byte : call.dst.Contents()) digest = (digest ^ byte) * 0x100000001b3;
    }
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, digest);
  return text;
}

}  // namespace kroqw::testing
