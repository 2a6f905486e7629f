// Prints a digest of what each row of the catalogue makes of fixed inputs. Two builds that print the same lines on one
// machine give the same bytes.
#include <cinttypes>
#include <cstdio>

#include "tests/support/call.h"

using namespace kroqw::testing;

namespace {

uint64_t Digest(const Export& row) {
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
  return digest;
}

}  // namespace

int main() {
  for (const Export& row : Catalogue()) std::printf("%s %016" PRIx64 "\n", row.Label().c_str(), Digest(row));
}
