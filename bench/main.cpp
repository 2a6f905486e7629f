// Times every row of the catalogue beside a memcpy of as many bytes, and beside the peers that do the same work.
// usage: kroqw_bench [--size=WIDTHxHEIGHT] [--no-peers] [--benchmark_filter=REGEX] [other Google Benchmark options]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bench/peer.h"
#include "bench/report.h"

namespace kroqw::bench {
namespace {

using testing::Call;
using testing::Export;
using testing::Image;

constexpr int kRounds = 3;
constexpr double kBurstSeconds = 0.015;

ImageSize size = {1920, 1080};
bool withPeers = true;

// The best time of a burst of runs. The first run of a burst warms the cache for the others.
double BestSeconds(const Job& job) {
  using Clock = std::chrono::steady_clock;
  double best = INFINITY, total = 0;
  for (int runs = 0; total < kBurstSeconds || (runs < 3 && total < 10 * kBurstSeconds); ++runs) {
    if (job.before) job.before();
    const auto start = Clock::now();
    job.run();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    best = std::min(best, seconds);
    total += seconds;
  }
  return best;
}

int64_t BytesOf(const Image& image) {
  int64_t bytes = 0;
  for (int k = 0; k < image.PlaneCount(); ++k) bytes += image.Rows(k) * image.RowBytes(k);
  return bytes;
}

void Measure(benchmark::State& state, const Export& row) {
  constexpr testing::Placement kAligned = {.flush = testing::Flush::AtStart};
  Call call(row, size, kAligned, kAligned);
  testing::Random random;
  call.dst.Scribble(random);
  call.Input().Randomize(random);
  const testing::Bytes input = call.Input().Contents();
  if (call.Run() < StatusOk) return state.SkipWithError("the call failed");

  Job ours = {[&] { call.Run(); }};
  // Applied to its own results again and again, an export would soon see nothing but black or infinity.
  if (row.InPlace()) ours.before = [&] { call.dst.SetContents(input); };

  const size_t copied = (BytesOf(call.Input()) + BytesOf(call.dst)) / 2;
  const testing::GuardedBuffer from(copied, kAligned.flush), to(copied, kAligned.flush);
  random.Fill(from.Bytes());
  const Job copy = {[&] { benchmark::DoNotOptimize(std::memcpy(to.data(), from.data(), copied)); }};

  std::map<std::string, double> best;
  const auto time = [&](const std::string& name, const Job& job) {
    if (!job.run) return;
    double& seconds = best.try_emplace(name, INFINITY).first->second;
    seconds = std::min(seconds, BestSeconds(job));
  };
  for ([[maybe_unused]] const auto round : state) {
    time("ours", ours);
    time(kCopy, copy);
    for (const Peer* peer : withPeers ? Peer::All() : std::vector<const Peer*>{}) {
      time(peer->name + kUpToSse3, peer->prepare(call, Instructions::UpToSse3));
      time(peer->name + kUnrestricted, peer->prepare(call, Instructions::Unrestricted));
    }
    state.SetIterationTime(best["ours"]);
  }

  const double seconds = best.extract("ours").mapped();
  state.counters[kMegapixels] = 1e-6 * size.width * size.height / seconds;
  for (const auto& [name, theirs] : best) state.counters[name] = name == kCopy ? seconds / theirs : theirs / seconds;
}

}  // namespace
}  // namespace kroqw::bench

int main(int argc, char** argv) {
  using namespace kroqw::bench;
  benchmark::Initialize(&argc, argv);
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--no-peers") == 0) {
      withPeers = false;
    } else if (std::sscanf(argv[k], "--size=%dx%d", &size.width, &size.height) != 2) {
      std::fprintf(stderr, "unknown option %s\n", argv[k]);
      return 2;
    }
  }
  for (const Export& row : kroqw::testing::Catalogue()) {
    benchmark::RegisterBenchmark((row.family + "/" + row.Label()).c_str(), Measure, std::cref(row))
        ->Iterations(kRounds)
        ->UseManualTime();
  }
  Report report(size);
  return benchmark::RunSpecifiedBenchmarks(&report) > 0 ? 0 : 1;
}
