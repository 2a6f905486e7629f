// Memory between two pages that fault when touched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace kroqw::testing {

// Which end of a buffer touches its guard page. A buffer flush at its start is aligned to a page.
enum class Flush { AtStart, AtEnd };

// The contents are arbitrary. Pages that are never touched cost nothing.
class GuardedBuffer {
 public:
  explicit GuardedBuffer(size_t size = 0, Flush flush = Flush::AtEnd);

  uint8_t* data() const { return bytes_.data(); }
  size_t size() const { return bytes_.size(); }
  std::span<uint8_t> Bytes() const { return bytes_; }

 private:
  struct Release {
    size_t usable;
    void operator()(uint8_t* pages) const;
  };

  std::unique_ptr<uint8_t, Release> pages_;
  std::span<uint8_t> bytes_;
};

}  // namespace kroqw::testing
