/*
 * Checks the minimum, maximum, sum and search primitives for float images against plain loops.
 * ForEachImage builds the images and passes their raw rows to a visitor, which works out the
 * expected values from the samples that Channel collects and then calls the primitives. The last
 * two tests use samples made by hand, for input without a usable minimum and for the precision of
 * the sum.
 */
#include "frame/primitives/statistics.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "tests/support/image.h"

namespace kroqw::testing {
namespace {

using namespace primitives;

// Images of small whole numbers, which are full of ties and sum exactly, at every alignment.
void ForEachImage(const Format& format, auto visit) {
  Random random;
  for (int width = 1; width < 28; ++width) {
    for (const Placement& placement :
         {Placement{}, Placement{Flush::AtStart, width % 4, 1}, Placement{.upward = true}}) {
      Image image(format, {width, 1 + width % 4}, placement);
      // Must come before the samples are written, which it would otherwise overwrite; what lies
      // outside the rows keeps its random bytes.
      image.Scribble(random);
      for (int y = 0; y < image.size().height; ++y) {
        for (size_t k = 0; k < width * format.components.size(); ++k) image.Row<float>(y)[k] = random.Between(-40, 40);
      }
      SCOPED_TRACE(format.name + ", width " + std::to_string(width));
      visit(image, image.Row<float>(0), static_cast<int32_t>(image.Step()), width, image.size().height);
    }
  }
}

// The samples of a channel, row after row.
std::vector<float> Channel(const Image& image, int k) {
  std::vector<float> samples;
  for (int y = 0; y < image.size().height; ++y) {
    for (int x = 0; x < image.size().width; ++x) samples.push_back(static_cast<float>(image.Get(k, x, y)));
  }
  return samples;
}

// `reported` is the number of channels that get a result, which for AC4 is 3 of the 4.
template <PixelLayout kLayout>
void ExpectStatistics(const Format& format, int reported) {
  ForEachImage(format, [&](const Image& image, const float* src, int step, int width, int height) {
    using Floats = std::array<float, 5>;
    // Five entries, more than any layout has channels. Those from `reported` on stay zero in the
    // expected arrays, so a result written for the fourth channel of AC4, or past the end, shows
    // up.
    Floats least{}, most{}, leastOfRow{}, mostOfRow{}, min{}, max{};
    std::array<double, 5> total{}, sum{};
    for (int k = 0; k < reported; ++k) {
      const auto samples = Channel(image, k);
      least[k] = std::ranges::min(samples), most[k] = std::ranges::max(samples);
      leastOfRow[k] = std::ranges::min(std::span(samples).first(width));
      mostOfRow[k] = std::ranges::max(std::span(samples).first(width));
      for (const float sample : samples) total[k] += sample;
    }
    // Empties the array as it is read, so that the next primitive cannot pass on the results of
    // the last.
    const auto take = [](Floats& results) { return std::exchange(results, {}); };

    MinMaxImage32f<kLayout>(src, step, width, height, min.data(), max.data());
    EXPECT_EQ(take(min), least);
    EXPECT_EQ(take(max), most);
    MinImage32f<kLayout>(src, step, width, height, min.data());
    EXPECT_EQ(take(min), least);
    if constexpr (kLayout != kC1) {
      MaxImage32f<kLayout>(src, step, width, height, max.data());
      EXPECT_EQ(take(max), most);
      MinVector32f<kLayout>(src, width, min.data());
      MaxVector32f<kLayout>(src, width, max.data());
      // The vector forms were given the first row alone, unlike the image forms above.
      EXPECT_EQ(min, leastOfRow);
      EXPECT_EQ(max, mostOfRow);
      SumImage32f<kLayout>(src, step, width, height, sum.data());
      EXPECT_EQ(sum, total);
    }
    if constexpr (kLayout == kC3 || kLayout == kC4) {
      const auto last = Channel(image, reported - 1);
      // The first two values are present, perhaps more than once, and the first match counts. 0.5
      // cannot occur among whole numbers, so the index must then be the width.
      for (const float value : {last[width / 2], last[width - 1], 0.5f}) {
        int32_t index;
        FindChannelValue32f<kLayout>(src + reported - 1, width, &value, &index);
        EXPECT_EQ(index, std::find(last.begin(), last.begin() + width, value) - last.begin());
      }
    }
  });
}

TEST(Statistics, AgreeWithPlainLoops) {
  ExpectStatistics<kC1>(C1(k32f), 1);
  ExpectStatistics<kC3>(C3(k32f), 3);
  ExpectStatistics<kC4>(C4(k32f), 4);
  ExpectStatistics<kAC4>(AC4(k32f), 3);
}

TEST(Statistics, FindTheFirstExtreme) {
  ForEachImage(C1(k32f), [](const Image& image, const float* src, int step, int width, int height) {
    const auto samples = Channel(image, 0);
    // Both algorithms return the first of equal samples, so ties must go to the earliest in row
    // order. At width 5, sample 7 is x = 2, y = 1.
    for (const auto& [find, first] : {std::pair{&MinIndexImage32f_C1, std::ranges::min_element(samples)},
                                      std::pair{&MaxIndexImage32f_C1, std::ranges::max_element(samples)}}) {
      float value;
      int32_t x, y;
      find(src, step, width, height, &value, &x, &y);
      EXPECT_EQ(std::tuple(value, x, y),
                std::tuple(*first, (first - samples.begin()) % width, (first - samples.begin()) / width));
    }
  });
}

TEST(Statistics, FindNoMinimumAmongInfinitiesAndNaN) {
  const float samples[] = {INFINITY, NAN, INFINITY, INFINITY, NAN, NAN};
  float value;
  int32_t x, y;
  MinIndexImage32f_C1(samples, 12, 3, 2, &value, &x, &y);
  // Nothing here is less than FLT_MAX: infinity is greater, and comparisons with NaN are false.
  // The value is then FLT_MAX, and x is the width, one past the row.
  EXPECT_EQ(std::tuple(value, x, y), std::tuple(FLT_MAX, 3, 0));
}

TEST(Statistics, SumEvenAndOddPixelsApartAndRowsInDouble) {
  // In one single-precision sum, the 1 would vanish beside 2^24.
  const float samples[2][3][4] = {{{0x1p24f}, {1}, {-0x1p24f}}, {{0x1p24f}}};
  double sum[4];
  SumImage32f<kC4>(samples[0][0], sizeof samples[0], 3, 2, sum);
  // In the first row the even pixels cancel to 0 and the odd one leaves 1. The second row adds
  // 2^24, and only in double does the 1 survive that.
  EXPECT_EQ(sum[0], 0x1p24 + 1);
}

}  // namespace
}  // namespace kroqw::testing
