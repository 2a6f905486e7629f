/*
 * Tests tone mapping from floats to bytes, and three helpers: a plane sum, a cache size query and
 * a byte fill. The mapping takes one level from the whole image, its largest sample or twice its
 * mean, and scales so that this level becomes 255. A made-up cpuid function replaces the
 * processor's, so the cache size that the query and the fill see is the same on any machine.
 */
#include <algorithm>
#include <cfloat>

#include "kroqw/transforms.h"
#include "tests/support/expect.h"
#include "transforms/fill_plane.h"
#include "transforms/max_cache_size.h"
#include "transforms/plane_levels.h"

namespace kroqw::testing {
namespace {

using namespace transforms;

constexpr auto kLinear = kroiToneMapLinear_32f8u_C1R, kMean = kroiToneMapMean_32f8u_C1R;
constexpr uint8_t kUnwritten = 0xee;

TEST(ToneMap, ScalesSaturatesAndWarns) {
  // For {5, NAN, 1} the level is 5, so 1 becomes 255 / 5 = 51. The mean of {1, 2, 3, -2} is 1 and
  // the level 2, so 1 becomes 127.5, cut to 127.
  const struct {
    decltype(kLinear) map;
    std::vector<float> in;
    Bytes out;
    Status status = StatusOk;
  } cases[] = {
      {kLinear, {1, 0.5f, 0}, {255, 127, 0}},
      {kLinear, {0.11f}, {254}},
      {kLinear, {1, -0.005f, -1e20f}, {255, 0, 0}},
      {kLinear, {3e38f, 1e36f}, {255, 0}},  // the first overflows to infinity
      {kLinear, {5, NAN, 1}, {255, 0, 51}},
      {kLinear, {INFINITY, 1}, {0, 0}},
      {kLinear, {FLT_MIN, -1}, {0, 0}},
      {kLinear, {NAN}, {kUnwritten}, StatusNegativeLevelWarning},
      {kLinear, {-1, -INFINITY}, {kUnwritten, kUnwritten}, StatusNegativeLevelWarning},
      {kMean, {1, 2, 3, -2}, {127, 255, 255, 0}},
      {kMean, {1e-37f, 0}, {255, 0}},  // the scale is infinite
      {kMean, {1, NAN}, {0, 0}},
      {kMean, {1, -1}, {0, 0}},
      {kMean, {1, -2}, {kUnwritten, kUnwritten}, StatusNegativeLevelWarning},
  };
  for (const auto& [map, in, out, status] : cases) {
    // Repeating the input keeps its largest sample and its mean, but makes the row long enough for
    // vectors.
    for (const int repeats : {1, 17}) {
      std::vector<float> src;
      Bytes expected;
      for (int k = 0; k < repeats; ++k) {
        src.insert(src.end(), in.begin(), in.end());
        expected.insert(expected.end(), out.begin(), out.end());
      }
      Bytes dst(src.size(), kUnwritten);
      EXPECT_EQ(map(src.data(), 0, dst.data(), 0, {static_cast<int>(src.size()), 1}), status);
      EXPECT_EQ(dst, expected) << ::testing::PrintToString(in);
    }
  }
}

TEST(ToneMap, TakesItsLevelFromEveryRow) {
  for (const Export& row : RowsOf("transforms", "ToneMap")) {
    const auto formula = [&](const Image& in, int, int x, int y) {
      double largest = 0, sum = 0;
      for (int k = 0; k < 37 * 5; ++k) {
        largest = std::max(largest, in.Get(0, k % 37, k / 37));
        sum += in.Get(0, k % 37, k / 37);
      }
      const double white = row.name == "kroiToneMapMean_32f8u_C1R" ? 2 * sum / (37 * 5) : largest;
      // Truncation loses less than one, so taking half off the real value centres the error: at
      // most 0.5, with 0.001 left for float rounding.
      return std::min(255 * in.Get(0, x, y) / white, 255.0) - 0.5;
    };
    EXPECT_LT(LargestError(row, {37, 5}, formula), 0.501) << row.name;
  }
}

TEST(ToneMap, ConvertsARowThatOverlapsItsSourceLeftToRight) {
  std::vector<float> samples(32, 1);
  auto* dst = reinterpret_cast<uint8_t*>(samples.data()) + 7;  // the first byte makes the second sample negative
  ASSERT_EQ(kLinear(samples.data(), 0, dst, 0, {32, 1}), StatusOk);
  // 1.0f is 0x3f800000, and 255 in its top byte makes it minus infinity, which becomes 0. Loading
  // both samples before the first store would give 255 twice.
  EXPECT_EQ(Bytes(dst, dst + 2), (Bytes{255, 0}));
}

TEST(SumPlane32f, AddsInTheOrderThatTheAlignmentDecides) {
  Random random;
  float row[63];
  for (float& sample : row) sample = random.Real(-1, 1);
  const std::pair<int, double> cases[] = {
      {0, 0x1.0c58527ep+6}, {4, 0x1.0c585059p+6}, {8, 0x1.0c58524ap+6}, {12, 0x1.0c58522cp+6}, {1, 0x1.0c58524dp+6}};
  for (const auto& [offset, expected] : cases) {
    alignas(16) uint8_t bytes[sizeof row + 16];
    std::memcpy(bytes + offset, row, sizeof row);
    double total = 0;
    for (int width = 1; width <= 63; ++width)
      total += SumPlane32f({reinterpret_cast<float*>(bytes + offset), 0}, {width, 1});
    // Float addition rounds at each step, so an exact match fixes the order of the additions as
    // well as the terms.
    EXPECT_EQ(total, expected) << "offset " << offset << ": " << std::hexfloat << total;
  }
}

// Lists caches of 32 KB and 512 KB under one leaf.
template <uint32_t kLeaf>
CpuidRegisters PretendedCpuid(uint32_t leaf, uint32_t subleaf) {
  if (leaf == 0 || leaf == 0x80000000) return {leaf + 0x1d};
  if (leaf != kLeaf || subleaf > 1) return {};
  // The fields hold one less than their values: 8 ways of 64-byte lines make 512 bytes a set, and
  // 64 or 1024 sets give 32 KB or 512 KB.
  return {.eax = 3, .ebx = 7 << 22 | 63, .ecx = subleaf == 0 ? 63u : 1023u};
}

TEST(MaxCacheSize, IsTheLargestThatEitherLeafLists) {
  for (const CpuidFunction cpuid : {PretendedCpuid<4>, PretendedCpuid<0x8000001d>}) {
    int32_t size = 0;
    EXPECT_EQ(kroGetMaxCacheSizeB(&size, cpuid), 0);
    EXPECT_EQ(size, 512 * 1024);
  }
  int32_t size = 0;
  EXPECT_NE(kroGetMaxCacheSizeB(&size, PretendedCpuid<5>), 0);
}

TEST(FillPlane8u, FillsExactlyTheRegionStreamedOrNot) {
  Random random;
  // The areas are 189, 525525 and 525000 bytes, and only the last two exceed the 524288 of the
  // pretended cache. Rows of 7 are too short to stream singly, but without padding the plane is
  // filled as one run.
  for (const ImageSize size : {ImageSize{63, 3}, ImageSize{1001, 525}, ImageSize{7, 75000}}) {
    for (const int padding : {0, 2}) {
      Image image(C1(k8u), size, {.padding = padding});
      image.Scribble(random);
      const Bytes gaps = image.Gaps();
      FillPlane8u(9, {image.Row(0), image.Step()}, size, PretendedCpuid<4>);
      EXPECT_EQ(image.Contents(), Bytes(size.width * size.height, 9));
      EXPECT_EQ(image.Gaps(), gaps);
    }
  }
}

}  // namespace
}  // namespace kroqw::testing
