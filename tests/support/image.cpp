/*
 * Lays out the planes of a format in guarded buffers and reads and writes their samples as
 * doubles. The constructor fixes each plane's origin and step, and all later access to rows goes
 * through these, so upward images need no special care except in GapSpans(). Address() decides
 * whether a sample exists; Has(), Get(), Set() and the walk over samples rely on it.
 */
#include "tests/support/image.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace kroqw::testing {

Image::Image(const Format& format, ImageSize size, const Placement& placement)
    : format_(format), size_{std::max(size.width, 0), std::max(size.height, 0)} {
  const int sampleBytes = SampleBytes(format.type);
  for (const PlaneFormat& plane : format.planes) {
    const int64_t rows = size_.height / plane.rowsShared;
    const int64_t rowBytes = plane.rowBytes(size_.width);
    // PlaneCount() counts the planes built so far, so each plane gets a different step: padding of
    // 3 becomes 3, 4 and 5 samples for three planes.
    const int64_t padding = placement.padding + (placement.padding > 0 && !format.sharesStep ? PlaneCount() : 0);
    int64_t step = plane.rowBytes(std::max(size_.width, placement.pitchWidth)) + padding * sampleBytes;
    step = (step + placement.alignment - 1) / placement.alignment * placement.alignment;

    const int64_t offset = placement.flush == Flush::AtStart ? placement.offset * sampleBytes + placement.skew : 0;
    const int64_t lastRow = std::max<int64_t>(rows - 1, 0) * step;
    // The last row gets no padding after it, so with Flush::AtEnd its final byte touches the guard
    // page.
    GuardedBuffer buffer(offset + lastRow + (rows > 0 ? rowBytes : 0), placement.flush);
    // For upward images row 0 is the highest in memory, and the negative step leads down to the
    // start.
    uint8_t* origin = buffer.data() + offset + (placement.upward ? lastRow : 0);
    planes_.push_back({std::move(buffer), origin, rows, rowBytes, placement.upward ? -step : step});
  }
}

void Image::ForEachRow(auto visit) const {
  for (int plane = 0; plane < PlaneCount(); ++plane) {
    for (int64_t y = 0; y < Rows(plane); ++y) visit(std::span(Row(y, plane), RowBytes(plane)));
  }
}

void Image::ForEachSample(int component, auto visit) const {
  const Component& c = format_.components.at(component);
  for (int y = 0; y < size_.height; y += format_.planes[c.plane].rowsShared) {
    // Has() ends the loop at the first column without this component, and at once if the plane has
    // no such row. Stepping by columnsShared visits a shared sample once.
    for (int x = 0; Has(component, x, y); x += c.columnsShared) visit(x, y);
  }
}

uint8_t* Image::Address(int component, int x, int y) const {
  const Component& c = format_.components.at(component);
  const int64_t row = y / format_.planes[c.plane].rowsShared;
  // Cr of pixel 5 in an NV12 row has first 1, stride 2 and columnsShared 2, so it is at byte 1 + 2
  // * (5 / 2) = 5.
  const int64_t byte = (c.first + int64_t{c.stride} * (x / c.columnsShared)) * SampleBytes(format_.type);
  return x >= 0 && y >= 0 && row < Rows(c.plane) && byte < RowBytes(c.plane) ? Row(row, c.plane) + byte : nullptr;
}

bool Image::Has(int component, int x, int y) const { return Address(component, x, y) != nullptr; }

double Image::Get(int component, int x, int y) const {
  const uint8_t* address = Address(component, x, y);
  if (!address) throw std::out_of_range("no such sample");
  return WithSampleType(format_.type, [&](auto sample) {
    // Copied bytewise because Placement::skew can leave samples misaligned for their type.
    std::memcpy(&sample, address, sizeof sample);
    return static_cast<double>(sample);
  });
}

void Image::Set(int component, int x, int y, double value) {
  uint8_t* address = Address(component, x, y);
  if (!address) throw std::out_of_range("no such sample");
  WithSampleType(format_.type, [&](auto sample) {
    // The cast drops any fraction and does not saturate, so the value must fit the sample type.
    sample = static_cast<decltype(sample)>(value);
    std::memcpy(address, &sample, sizeof sample);
  });
}

std::vector<double> Image::Colour(int x, int y, int count) const {
  std::vector<double> colour;
  for (int k = 0; k < count; ++k) colour.push_back(Get(k, x, y));
  return colour;
}

void Image::SetColour(int x, int y, const std::vector<double>& colour) {
  for (int k = 0; k < std::ssize(colour); ++k) Set(k, x, y, colour[k]);
}

void Image::Fill(const std::vector<double>& colour) {
  for (int k = 0; k < std::ssize(colour); ++k) ForEachSample(k, [&](int x, int y) { Set(k, x, y, colour[k]); });
}

void Image::Randomize(Random& random) {
  // Relies on the integer types coming before k32f in SampleType. Random bytes are valid integers,
  // but as floats they could be NaN or infinite, so float formats take the path below.
  if (format_.type < k32f && format_.ranges.empty()) return ForEachRow([&](auto row) { random.Fill(row); });
  for (int k = 0; k < std::ssize(format_.components); ++k) {
    const auto& ranges = format_.ranges;
    const Range range = ranges.empty() ? Range{0, 1} : ranges[std::min<size_t>(k, ranges.size() - 1)];
    ForEachSample(k, [&](int x, int y) {
      Set(k, x, y,
          format_.type < k32f ? random.Between(static_cast<int>(range.first), static_cast<int>(range.second))
                              : random.Real(range.first, range.second));
    });
  }
}

void Image::Scribble(Random& random) {
  // Covers the whole buffers, so a later change to the bytes between rows can be noticed by
  // comparing Gaps().
  for (const Plane& plane : planes_) random.Fill(plane.buffer.Bytes());
}

Bytes Image::Contents() const {
  Bytes contents;
  ForEachRow([&](auto row) { contents.insert(contents.end(), row.data(), row.data() + row.size()); });
  return contents;
}

void Image::SetContents(const Bytes& contents) {
  size_t done = 0;
  ForEachRow([&](auto row) {
    // Rows before the one that falls short have already been written when this throws. Surplus
    // bytes are ignored.
    if (done + row.size() > contents.size()) throw std::length_error("too few bytes for the image");
    std::copy_n(contents.data() + done, row.size(), row.data());
    done += row.size();
  });
}

std::vector<std::span<uint8_t>> Image::GapSpans() const {
  std::vector<std::span<uint8_t>> gaps;
  for (const Plane& plane : planes_) {
    uint8_t* next = plane.buffer.data();
    for (int64_t k = 0; k < plane.rows; ++k) {
      // Visits rows by rising address: in an upward plane of three rows, k = 0 takes row 2.
      // Otherwise `next` would lie beyond `row` and the span would be invalid.
      uint8_t* row = plane.origin + (plane.step < 0 ? plane.rows - 1 - k : k) * plane.step;
      gaps.emplace_back(next, row);
      next = row + plane.rowBytes;
    }
    // Whatever follows the last row, or the whole buffer if the plane has no rows. Gaps may be
    // empty.
    gaps.emplace_back(next, plane.buffer.data() + plane.buffer.size());
  }
  return gaps;
}

Bytes Image::Gaps() const {
  Bytes gaps;
  for (const auto gap : GapSpans()) gaps.insert(gaps.end(), gap.data(), gap.data() + gap.size());
  return gaps;
}

}  // namespace kroqw::testing
