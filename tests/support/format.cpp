/*
 * Builds the descriptions that tell an image how many bytes a row of each plane takes and where
 * each component lies. Interleaved() and Separate() make the plain layouts, and the luma-chroma
 * layouts list their planes and components directly. The modifying methods work on a copy, so they
 * can be chained on shared constants without changing them.
 */
#include "tests/support/format.h"

namespace kroqw::testing {
namespace {

PlaneFormat PlaneOf(int bytes, int columnsShared = 1, int rowsShared = 1) {
  // The division comes first, so leftover columns get no bytes: at two bytes for two columns,
  // width 5 gives 4 bytes, not 5.
  return {[=](int64_t width) { return width / columnsShared * bytes; }, rowsShared};
}

std::string NameOf(const char* layout, SampleType type) {
  // Indexed by SampleType, so the order must match that enum.
  constexpr const char* kTypeNames[] = {" 8u", " 16u", " 16s", " 32u", " 32s", " 32f", " 64f"};
  return std::string(layout) + kTypeNames[type];
}

Format Interleaved(const char* layout, SampleType type, int channels) {
  Format format = {NameOf(layout, type), type, {PlaneOf(channels * SampleBytes(type))}};
  for (int k = 0; k < channels; ++k) format.components.push_back({.first = k, .stride = channels});
  return format;
}

Format Separate(const char* layout, SampleType type, int planes) {
  Format format = {NameOf(layout, type), type, std::vector(planes, PlaneOf(SampleBytes(type)))};
  for (int k = 0; k < planes; ++k) format.components.push_back({.plane = k});
  format.sharesStep = true;
  return format;
}

Format Changed(Format format, auto change) {
  change(format);
  return format;
}

}  // namespace

Format Format::Named(std::string newName) const {
  return Changed(*this, [&](Format& f) { f.name = newName; });
}

Format Format::InRange(std::vector<Range> newRanges) const {
  return Changed(*this, [&](Format& f) { f.ranges = newRanges; });
}

Format Format::Reversed() const {
  // Only the descriptions trade places: component 0 is still red, but is now found where blue was.
  return Changed(Named(name + " BGR"), [](Format& f) { std::swap(f.components[0], f.components[2]); });
}

Format Format::CrFirst() const {
  return Changed(*this, [](Format& f) { std::swap(f.components[1], f.components[2]); });
}

Format Format::WithOwnSteps() const {
  return Changed(*this, [](Format& f) { f.sharesStep = false; });
}

Format C1(SampleType type) { return Interleaved("C1", type, 1); }
Format C3(SampleType type) { return Interleaved("C3", type, 3); }
Format C4(SampleType type) { return Interleaved("C4", type, 4); }
Format P3(SampleType type) { return Separate("P3", type, 3); }
Format P4(SampleType type) { return Separate("P4", type, 4); }

Format AC4(SampleType type) {
  return Changed(Interleaved("AC4", type, 4), [](Format& f) { f.keepsFourth = true; });
}

Format PlanarYuv(int columns, int rows) {
  return {.planes = {PlaneOf(1), PlaneOf(1, columns, rows), PlaneOf(1, columns, rows)},
          .components = {{0}, {1, 0, 1, columns}, {2, 0, 1, columns}}};
}

Format SemiPlanarYuv(int columns, int rows) {
  // Both chroma components lie in plane 1 with a stride of 2, Cb from byte 0 and Cr from byte 1.
  return {.planes = {PlaneOf(1), PlaneOf(2, columns, rows)},
          .components = {{0}, {1, 0, 2, columns}, {1, 1, 2, columns}}};
}

Format WithChromaForOddColumn(Format planar422) {
  // Rounds up where PlaneOf() rounds down: width 5 gets 3 chroma samples instead of 2. The new
  // planes have rowsShared 1, so this suits only formats with chroma in each row.
  planar422.planes[1] = planar422.planes[2] = {[](int64_t width) { return (width + 1) / 2; }};
  return planar422;
}

Format PackedYuv422(int firstLumaByte) {
  // Luma takes every second byte and each chroma component every fourth. With firstLumaByte 0, Cb
  // is at byte 1 and Cr at 3; with 1, they are at 0 and 2.
  return {.planes = {PlaneOf(2)},
          .components = {{0, firstLumaByte, 2}, {0, 1 - firstLumaByte, 4, 2}, {0, 3 - firstLumaByte, 4, 2}}};
}

}  // namespace kroqw::testing
