// Prints a line for each export, and at the end the means and extremes of each family.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "kroqw/types.h"

namespace kroqw::bench {

// The names of the counters. A peer has two, its name with each suffix, which hold its time over ours.
inline const std::string kMegapixels = "Mpx/s", kCopy = "x copy", kUpToSse3 = " SSE3", kUnrestricted = " any";

class Report : public benchmark::BenchmarkReporter {
 public:
  explicit Report(ImageSize size) : size_(size) {}

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  using Figures = std::multimap<double, std::string>;  // with the export of each

  // Adds the time of each row that is its twin's with noise, or with another method, over the twin's.
  void AddVariants();

  ImageSize size_;
  std::map<std::string, double> megapixels_;  // of each row, by its whole name
  std::map<std::string, std::map<std::string, Figures>> families_;
};

}  // namespace kroqw::bench
