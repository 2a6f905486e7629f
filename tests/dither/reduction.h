// Calls of the reductions with settings of a test's own.
#pragma once

#include "kroqw/dither.h"
#include "tests/support/expect.h"

namespace kroqw::testing {

struct Settings {
  DitherType method;
  int levels;
  int noiseLevel = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Settings& s) {
  return out << "method " << s.method << ", " << s.levels << " levels, noise " << s.noiseLevel;
}

// Runs an export's catalogue row for that method, and feeds it the settings as a fuzzer would.
class Reduction : public Call {
 public:
  Reduction(const std::string& name, Settings settings, ImageSize roiSize)
      : Call(name + Variant(settings), roiSize), settings_(settings) {}

  Status Run() {
    const std::array<int32_t, 2> chosen = {settings_.noiseLevel - 1, settings_.levels - 2};  // from their lowest
    choices = std::span(reinterpret_cast<const uint8_t*>(chosen.data()), sizeof chosen);
    if (!IsNoisy(settings_)) choices = choices.subspan(sizeof chosen[0]);
    return Call::Run();
  }

 private:
  static bool IsNoisy(Settings settings) { return settings.noiseLevel > 0 && settings.method != DitherNone; }

  static std::string Variant(Settings settings) {
    constexpr const char* kMethods[] = {"/None", "/FloydSteinberg", "/JarvisJudiceNinke", "/Stucki", "/Bayer"};
    return kMethods[settings.method] + std::string(IsNoisy(settings) ? "Noise" : "");
  }

  Settings settings_;
};

}  // namespace kroqw::testing
