/*
 * Turns the rows that Chapter objects register into one catalogue, which answers lookups by label
 * or name. The catalogue is built at the first call of Catalogue() and then kept, so a Chapter
 * constructed later adds nothing to it.
 */
#include "tests/support/export.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace kroqw::testing {
namespace {

// A local static is made when the first Chapter registers, whatever order the files' static
// objects are constructed in.
auto& Chapters() {
  static std::multimap<std::string, std::vector<Export> (*)()> chapters;
  return chapters;
}

}  // namespace

ImageSize Export::Converted(ImageSize size) const {
  // Rounds down to whole blocks: in 2 x 2 blocks, 35 x 5 becomes 34 x 4.
  return {size.width - size.width % block.width, size.height - size.height % block.height};
}

Status Export::StatusFor(ImageSize size) const {
  if (size.width < checks.minimum.width || size.height < checks.minimum.height) return StatusBadSize;
  if (size.width % multiple.width != 0 || size.height % multiple.height != 0) return StatusBadSize;
  // Reached only by sizes that pass both checks above, so StatusBadSize takes precedence over
  // leftoverStatus.
  return size.width % block.width != 0 || size.height % block.height != 0 ? leftoverStatus : StatusOk;
}

Chapter::Chapter(const char* family, std::vector<Export> (*rows)()) { Chapters().emplace(family, rows); }

const std::vector<Export>& Catalogue() {
  static const std::vector<Export> catalogue = [] {
    std::vector<Export> all;
    for (const auto& [family, rows] : Chapters()) {
      for (const Export& row : rows()) all.emplace_back(row).family = family;
    }
    return all;
  }();
  return catalogue;
}

const Export& Find(std::string_view label) {
  const auto& all = Catalogue();
  auto found = std::find_if(all.begin(), all.end(), [&](const Export& row) { return row.Label() == label; });
  // A bare name shared by several variants gives the first of them.
  if (found == all.end()) found = std::find_if(all.begin(), all.end(), [&](auto& row) { return row.name == label; });
  if (found == all.end()) throw std::invalid_argument("not in the catalogue: " + std::string(label));
  return *found;
}

}  // namespace kroqw::testing
