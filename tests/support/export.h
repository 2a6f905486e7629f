// What the tests, the benchmark and the fuzzer know about an export.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "frame/checks.h"
#include "tests/support/format.h"

namespace kroqw::testing {

class Call;

// The standard whose real-valued matrices an encoder or a decoder follows (tests/support/luma_chroma.h).
enum class LumaChroma { None, Bt601, Bt709Csc, Bt709Hdtv, Analog };

struct Export {
  std::string name;
  Format src, dst;  // an in-place export has no source planes
  std::function<Status(Call&)> invoke;
  bool takesSteps = true;

  std::string family;
  std::string variant;
  Checks checks;
  ImageSize multiple = {1, 1};
  ImageSize block = {1, 1};
  Status leftoverStatus = StatusOk;
  bool checksSteps = false;
  bool writesEveryByte = true;
  bool usesEstimate = false;
  bool dependsOnAlignment = false;

  // How near the real-valued formula each sample stays, in samples of the destination, where a test holds it to one.
  double tolerance = 0;
  // Encoders and decoders: the model, and how they sample chroma.
  LumaChroma model = LumaChroma::None;
  bool interpolatesChroma = false;
  bool filtersChroma = false;
  bool transfersGamma = false;

  // Tells the rows of an export apart that has several, such as one for each method.
  Export& Variant(std::string label) { return Set(variant, label); }
  // A smaller size is StatusBadSize. A dimension may be kAnySize.
  Export& From(int width, int height) { return Set(checks.minimum, {width, height}); }
  // Any other size is StatusBadSize.
  Export& MultipleOf(int width, int height) { return Set(multiple, {width, height}); }
  Export& Order(CheckOrder order) { return Set(checks.order, order); }
  // Only whole blocks are read and written. A size that leaves pixels over returns `status`.
  Export& InBlocks(int width, int height, Status status = StatusOk) {
    return Set(block, {width, height}).Set(leftoverStatus, status);
  }
  Export& In420Blocks() { return InBlocks(2, 2, StatusOddSize); }
  // A step below 1 is an error.
  Export& PositiveSteps() { return Set(checksSteps, true); }
  // Some bytes or bits of the destination's rows keep their values, beyond the fourth channel of AC4.
  Export& WritesPartly() { return Set(writesEveryByte, false); }
  // The results pass through an estimate instruction or the math library, so their last bits belong to the machine.
  Export& UsesEstimate() { return Set(usesEstimate, true); }
  // The last bits of the results depend on the addresses of the source rows.
  Export& DependsOnAlignment() { return Set(dependsOnAlignment, true); }

  Export& Model(LumaChroma standard) { return Set(model, standard); }
  Export& Tolerance(double bound) { return Set(tolerance, bound); }
  // A decoder's odd columns take the mean of the chroma of the columns on either side, rounded up.
  Export& InterpolatesChroma() { return Set(interpolatesChroma, true); }
  // An encoder's 4:2:2 chroma of columns 2i and 2i + 1 weighs columns 2i - 1, 2i and 2i + 1 by 1/4, 1/2 and 1/4; column
  // -1 adds nothing.
  Export& FiltersChroma() { return Set(filtersChroma, true); }
  // An encoder takes the BT.709 transfer function of each sample first.
  Export& TransfersGamma() { return Set(transfersGamma, true); }

  bool InPlace() const { return src.planes.empty(); }
  std::string Label() const { return variant.empty() ? name : name + "/" + variant; }

  // The part of a region that is converted.
  ImageSize Converted(ImageSize size) const;
  // The status for that size when all other arguments are good.
  Status StatusFor(ImageSize size) const;

 private:
  template <class T>
  Export& Set(T& field, const T& value) {
    field = value;
    return *this;
  }
};

inline void PrintTo(const Export& row, std::ostream* out) { *out << row.Label(); }

// The source format of an in-place export.
inline const Format kInPlace;

// All rows of catalogue/, by family.
const std::vector<Export>& Catalogue();

// The row with that label or, failing that, the first with that name. Throws if there is none.
const Export& Find(std::string_view label);

// A file of catalogue/ defines one of these to add its rows.
struct Chapter {
  Chapter(const char* family, std::vector<Export> (*rows)());
};

}  // namespace kroqw::testing
