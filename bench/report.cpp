/*
 * Prints a line for each export as its runs end, then a table of means and worst cases by family.
 * ReportRuns files the figures of each row in `megapixels_` and `families_`; Finalize adds the
 * ratios between related rows and sums everything up, so it has to come last.
 */
#include "bench/report.h"

#include <cmath>
#include <cstdio>

namespace kroqw::bench {

bool Report::ReportContext(const Context& /*context*/) {
  std::printf("%d x %d, one core, best of several runs. Above 1, we are that many times as fast as the peer.\n\n",
              size_.width, size_.height);
  std::printf("%-66s %8s %7s  peers\n", "export", kMegapixels.c_str(), kCopy.c_str());
  return true;
}

void Report::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    const std::string& name = run.run_name.function_name;
    // A failed call ends Measure before it sets a counter. Such a row is left out of the means
    // too.
    if (!run.counters.contains(kCopy)) {
      std::printf("%-66s failed\n", name.c_str());
      continue;
    }
    std::printf("%-66s %8.0f %7.2f", name.c_str(), run.counters.at(kMegapixels).value, run.counters.at(kCopy).value);
    megapixels_[name] = run.counters.at(kMegapixels);

    std::map<std::string, double> figures = {{kCopy, run.counters.at(kCopy)}};
    for (const auto& [counter, ratio] : run.counters) {
      for (const std::string& suffix : {kUpToSse3, kUnrestricted}) {
        if (!counter.ends_with(suffix)) continue;
        std::printf("  %s %.2f", counter.c_str(), ratio.value);
        // A ratio is the peer's time over ours, so the smallest belongs to the fastest peer: of
        // 1.80 and 1.20, 1.20 is kept.
        double& fastest = figures.try_emplace("fastest peer," + suffix, ratio).first->second;
        fastest = std::min(fastest, ratio.value);
      }
    }
    std::printf("\n");
    std::fflush(stdout);

    const size_t slash = name.find('/');
    for (const auto& [figure, value] : figures)
      families_[name.substr(0, slash)][figure].emplace(value, name.substr(slash + 1));
  }
}

// The figures that are times over another's, where more is worse.
const std::string kTimeOver = "time over ";

void Report::AddVariants() {
  const std::pair<std::string, std::string> kTwins[] = {
      {"Noise", ""}, {"/JarvisJudiceNinke", "/FloydSteinberg"}, {"/Stucki", "/FloydSteinberg"}};
  for (const auto& [name, megapixels] : megapixels_) {
    for (const auto& [variant, twin] : kTwins) {
      const size_t at = name.find(variant);
      if (at == std::string::npos || (twin.empty() && at + variant.size() != name.size())) continue;
      std::string other = name;
      other.replace(at, variant.size(), twin);
      if (!twin.empty() && other.ends_with("Noise") != name.ends_with("Noise")) continue;
      if (!megapixels_.contains(other)) continue;
      const size_t slash = name.find('/');
      const std::string figure = kTimeOver + (twin.empty() ? "no noise" : twin.substr(1));
      // Both rows convert the same number of pixels, so the inverse ratio of speeds is the ratio
      // of times: 400 Mpx/s against a twin's 800 gives 2.00.
      families_[name.substr(0, slash)][figure].emplace(megapixels_.at(other) / megapixels, name.substr(slash + 1));
    }
  }
}

void Report::Finalize() {
  // This waits for the end because a twin may run after its variant.
  AddVariants();
  std::printf("\n%-12s %-26s %5s %7s %7s\n", "family", "figure", "rows", "mean", "worst");
  for (const auto& [family, figures] : families_) {
    for (const auto& [figure, values] : figures) {
      // The mean is geometric, as suits ratios: 0.5 and 2 average to 1, not 1.25.
      double logSum = 0;
      for (const auto& entry : values) logSum += std::log(entry.first);
      const bool moreIsWorse = figure == kCopy || figure.starts_with(kTimeOver);
      // The multimap is sorted by value, so the worst is at one end: the last for times over
      // another's, the first for peers.
      const auto& [worst, name] = moreIsWorse ? *values.rbegin() : *values.begin();
      std::printf("%-12s %-26s %5zu %7.2f %7.2f  %s\n", family.c_str(), figure.c_str(), values.size(),
                  std::exp(logSum / values.size()), worst, name.c_str());
    }
  }
}

}  // namespace kroqw::bench
