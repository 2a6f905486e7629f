// A small generator whose sequence is the same under every compiler and library.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace kroqw::testing {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  // Both bounds included.
  int Between(int low, int high) {
    return static_cast<int>(low + static_cast<int64_t>(Next() % (high - int64_t{low} + 1)));
  }

  double Real(double low, double high) { return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53; }

  void Fill(std::span<uint8_t> bytes) {
    for (size_t k = 0; k < bytes.size(); k += 8) {
      const uint64_t bits = Next();
      std::memcpy(&bytes[k], &bits, std::min<size_t>(8, bytes.size() - k));
    }
  }

 private:
  uint64_t state_;
};

}  // namespace kroqw::testing
