// Other libraries that do the same work as an export. They are yardsticks: their results are never used.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/call.h"

namespace kroqw::bench {

enum class Instructions { UpToSse3, Unrestricted };

struct Job {
  std::function<void()> run;     // what is timed; empty when the peer has no such conversion
  std::function<void()> before;  // optional; runs before each `run`, and is not timed
};

// A file of peers/ defines one of these. `prepare` sets the library up to convert the images of the call.
struct Peer {
  using Prepare = Job (*)(testing::Call& call, Instructions instructions);

  Peer(const char* peerName, Prepare peerPrepare) : name(peerName), prepare(peerPrepare) { All().push_back(this); }

  static std::vector<const Peer*>& All() {
    static std::vector<const Peer*> peers;
    return peers;
  }

  std::string name;
  Prepare prepare;
};

}  // namespace kroqw::bench
