// Prints a digest for each row of the catalogue. Two builds that print the same lines on one machine give the same
// bytes. usage: digests [--pinned]   with that option, only the rows whose bytes are the same on every machine
#include <iostream>

#include "tests/support/digest.h"

using namespace kroqw::testing;

int main(int argc, char** argv) {
  const bool onlyPinned = argc > 1 && std::string_view(argv[1]) == "--pinned";
  for (const Export& row : Catalogue()) {
    if (!onlyPinned || !row.usesEstimate) std::cout << row.Label() << ' ' << Digest(row) << '\n';
  }
}
