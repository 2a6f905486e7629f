// An image of any format, each plane flush against a guard page.
#pragma once

#include <vector>

#include "kroqw/types.h"
#include "tests/support/format.h"
#include "tests/support/guarded_buffer.h"
#include "tests/support/random.h"

namespace kroqw::testing {

using Bytes = std::vector<uint8_t>;

// Where the rows lie in memory.
struct Placement {
  Flush flush = Flush::AtEnd;
  int offset = 0;       // samples between a plane flush at its start and the guard page
  int64_t padding = 0;  // samples between rows; planes with steps of their own get a little more each
  int alignment = 1;    // steps are rounded up to a multiple of this many bytes
  bool upward = false;  // negative steps
  int pitchWidth = 0;   // the width that the steps are made for, when it exceeds the image's
  int skew = 0;         // bytes added to the offset, so that the samples themselves are misaligned
};

class Image {
 public:
  Image(const Format& format, ImageSize size, const Placement& placement = {});

  const Format& format() const { return format_; }
  ImageSize size() const { return size_; }

  int PlaneCount() const { return static_cast<int>(planes_.size()); }
  int64_t Rows(int plane = 0) const { return planes_[plane].rows; }
  int64_t RowBytes(int plane = 0) const { return planes_[plane].rowBytes; }
  int64_t Step(int plane = 0) const { return planes_[plane].step; }

  template <class T = uint8_t>
  T* Row(int64_t y, int plane = 0) const {
    return reinterpret_cast<T*>(planes_[plane].origin + y * Step(plane));
  }

  // Whether pixel (x, y) has that component: leftover columns and rows may have no chroma.
  bool Has(int component, int x, int y) const;
  double Get(int component, int x, int y) const;
  void Set(int component, int x, int y, double value);

  // The first `count` components of a pixel.
  std::vector<double> Colour(int x, int y, int count = 3) const;
  void SetColour(int x, int y, const std::vector<double>& colour);
  void Fill(const std::vector<double>& colour);

  // Random samples within the format's ranges.
  void Randomize(Random& random);
  // Random bytes everywhere, between the rows too.
  void Scribble(Random& random);

  // The rows of all planes, one after another.
  Bytes Contents() const;
  void SetContents(const Bytes& contents);
  // All other bytes of the planes' buffers.
  std::vector<std::span<uint8_t>> GapSpans() const;
  Bytes Gaps() const;

 private:
  struct Plane {
    GuardedBuffer buffer;
    uint8_t* origin;
    int64_t rows, rowBytes, step;
  };

  void ForEachRow(auto visit) const;
  void ForEachSample(int component, auto visit) const;
  uint8_t* Address(int component, int x, int y) const;

  Format format_;
  ImageSize size_;
  std::vector<Plane> planes_;
};

}  // namespace kroqw::testing
