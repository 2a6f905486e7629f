// The exports against the methods in their plain form: one sample after another, from top left to bottom right.
#include <cfenv>

#include "dither/diffusion.h"
#include "dither/noise.h"
#include "dither/samples.h"
#include "tests/dither/reduction.h"

namespace kroqw::testing {
namespace {

class Definition {
 public:
  Definition(const Export& row, Settings settings, int width)
      : settings_(settings),
        src_(row.src.type),
        dst_(row.dst.type),
        isC4_(row.dst.name.starts_with("C4")),
        errors_(2, Row(width + 4)) {
    const int n = settings.noiseLevel;
    if (settings.method == DitherBayer) {
      noise_.Build(-n * 0.01f, n * 0.01f, width);
    } else {
      noise_.Build((50 - n) * (0.01f * Step()), (50 + n) * (0.01f * Step()), width);
    }
  }

  // The next sample's result.
  double Reduce(double sample, int x, int y) {
    const float value = static_cast<float>(src_ == k16s ? sample + 32768 : sample);
    const float code = settings_.method == DitherNone    ? Nearest(value)
                       : settings_.method == DitherBayer ? Ordered(value, x, y)
                                                         : Diffused(value, x, y);
    return std::clamp(std::trunc(code), 0.f, White(dst_)) - (dst_ == k16s ? 32768 : 0);
  }

 private:
  using Row = std::vector<float>;

  static float White(SampleType type) { return type == k32f ? 1 : type == k8u ? 255 : 65535; }
  float Step() const { return White(src_) / (settings_.levels - 1); }
  bool CanRound() const { return src_ == k32f || (src_ == k16s && dst_ == k8u); }

  float Level(float value, float threshold, float white) const {
    const float maxLevel = settings_.levels - 1, step = white / maxLevel;
    const float below = std::trunc(value * (maxLevel * (1 / white))) * step;
    return value - below > threshold ? below + step : below;
  }

  float Code(float level, bool rounds) const {
    const float half = rounds && CanRound() ? 0.5f : 0;
    return src_ == k32f ? level * White(dst_) + half : (level + half) / (White(src_) > White(dst_) ? 256 : 1);
  }

  float Nearest(float value) const {
    return Level(value * (1 / White(src_)), 0.5f / (settings_.levels - 1), 1) * White(dst_);
  }

  float Ordered(float value, int x, int y) const {
    constexpr float kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const float threshold = (kMatrix[y % 4][x % 4] / 15 + noise_.At(x, y)) * Step();
    return Code(Level(value, threshold, White(src_)), settings_.noiseLevel > 0 && !isC4_);
  }

  float ErrorSum(int x) const {
    const auto e = [&](int up, int dx) { return errors_.rbegin()[up][x + 2 + dx]; };
    if (settings_.method == DitherFloydSteinberg) {
      return (CanRound() ? 5 * e(1, 0) + 7 * e(0, -1) + 3 * e(1, 1) + e(1, -1)
                         : 3 * e(1, 1) + e(1, -1) + 5 * e(1, 0) + 7 * e(0, -1)) /
             16;
    }
    constexpr float kWeights[2][3][5] = {{{5, 7}, {3, 5, 7, 5, 3}, {1, 3, 5, 3, 1}},
                                         {{4, 8}, {2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}}};
    const bool isStucki = settings_.method == DitherStucki;
    const auto term = [&](int up, int dx) { return kWeights[isStucki][up][2 + dx] * e(up, dx); };
    const auto column = [&](int dx) { return term(1, dx) + term(2, dx) + term(0, dx); };
    const float near = (column(-2) + column(0)) + (column(-1) + column(1));
    return (near + term(2, 2) + term(1, 2)) * (isStucki ? 1 / 42.f : 1 / 48.f);
  }

  float Diffused(float value, int x, int y) {
    const bool isFloydSteinberg = settings_.method == DitherFloydSteinberg;
    if (x == 0) errors_.emplace_back(errors_[0].size());
    value += ErrorSum(x);
    if (value >= White(src_)) return White(dst_);
    if (value < (isFloydSteinberg && src_ == k32f ? 0x1p-23f : 0)) return 0;
    const float level = Level(value, settings_.noiseLevel > 0 ? noise_.At(x, y) : 0.5f * Step(), White(src_));
    errors_.back()[x + 2] = value - level;
    return Code(level, isFloydSteinberg);
  }

  Settings settings_;
  SampleType src_, dst_;
  bool isC4_;
  dither::ReduceBitsNoiseTables noise_;
  std::vector<Row> errors_;  // of all rows so far, whatever their channel, with two zeros at either end
};

void ExpectAsDefined(const Export& row, Settings settings, const Image& input) {
  const ImageSize size = input.size();
  Reduction call(row.name, settings, size);
  call.src.SetContents(input.Contents());
  ASSERT_EQ(call.Run(), StatusOk);

  Definition definition(row, settings, size.width);
  for (int channel = 0; channel < std::ssize(row.dst.components) - row.dst.keepsFourth; ++channel) {
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        ASSERT_EQ(call.dst.Get(channel, x, y), definition.Reduce(input.Get(channel, x, y), x, y))
            << row.name << ", " << settings << ": channel " << channel << " at " << x << ", " << y << " of "
            << size.width << " x " << size.height;
      }
    }
  }
}

void ExpectAsDefined(const Export& row, Settings settings, ImageSize size, Random& random) {
  Image input(row.src.type == k32f ? row.src.InRange({{-0.1, 1.1}}) : row.src, size);
  input.Randomize(random);
  ExpectAsDefined(row, settings, input);
}

TEST(Reductions, GiveTheBytesOfTheirDefinitions) {
  // Bands that span channels, several bands of several strips, and more than a period of noise either way.
  constexpr ImageSize kSizes[] = {{21, 1}, {3, 7}, {203, 35}, {1031, 2}, {2, 517}};
  Random random;
  for (const Export& row : RowsOf("dither", "/None")) {
    if (row.dst.components.empty()) continue;  // one bit
    for (DitherType method = DitherNone; method <= DitherBayer; ++method) {
      for (const ImageSize size : kSizes) {
        const int most = row.dst.type == k8u ? 256 : 65536;
        const auto levels = [&] {
          return std::array{most, random.Between(2, most), random.Between(2, 9)}[random.Between(0, 2)];
        };
        ExpectAsDefined(row, {method, levels()}, size, random);
        ExpectAsDefined(row, {method, levels(), random.Between(1, 100)}, size, random);
      }
    }
  }
}

// At all the levels of a byte, 16-bit samples take a short cut in integers in some rounding modes. This holds it to the
// definition for every sample, at every place of the matrix, in every mode.
TEST(Reductions, GiveTheBytesOfTheirDefinitionsForEverySixteenBitSampleAtAllLevels) {
  constexpr int kTile = 4;  // a sample fills a tile, one pixel for each place of the matrix
  constexpr int kSamples = 65536, kTilesInRow = 256;
  const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
  for (const char* name : {"kroiReduceBits_16u8u_C1R/None", "kroiReduceBits_16s8u_C1R/None"}) {
    const Export row = RowsOf("dither", name).at(0);
    Image input(row.src, {kTilesInRow * kTile, kSamples / kTilesInRow * kTile});
    for (int y = 0; y < input.size().height; ++y) {
      for (int x = 0; x < input.size().width; ++x) {
        const int level = y / kTile * kTilesInRow + x / kTile;
        input.Set(0, x, y, row.src.type == k16s ? level - 32768 : level);
      }
    }
    for (const int mode : modes) {
      std::fesetround(mode);
      for (const DitherType method : {DitherNone, DitherBayer}) ExpectAsDefined(row, {method, 256}, input);
      std::fesetround(FE_TONEAREST);
    }
  }
}

// Where error diffusion takes its codes to be the numbers of its levels, the conversion must give just those, for every
// level that the quantiser can choose, in every rounding mode.
template <class Src>
void ExpectCodesAreLevelNumbers(const dither::OutputConversion& output) {
  using namespace dither;
  static volatile int maxLevel = kMaxCode<uint8_t>;  // computed at run time, in the mode of the moment
  for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    ASSERT_TRUE((dither::CodesAreLevelNumbers<Src, uint8_t>(maxLevel, output)));
    const auto quantiser = LevelQuantiser::For<Src>(maxLevel);
    for (int below = 0; below <= maxLevel; ++below) {
      for (const bool goesUp : {false, true}) {
        const float level = static_cast<float>(below) * quantiser.levelStep + (goesUp ? quantiser.levelStep : 0.f);
        const int code = static_cast<int>(std::min(level, kWhite<Src>) * output.scale + output.bias);
        ASSERT_EQ(code, std::min(below + goesUp, kMaxCode<uint8_t>))
            << "mode " << mode << ", level " << below << " + " << goesUp;
      }
    }
    std::fesetround(FE_TONEAREST);
  }
}

TEST(Reductions, TakeTheNumbersOfLevelsForCodesOnlyWhereTheyAreTheSame) {
  using namespace dither;
  ExpectCodesAreLevelNumbers<uint8_t>(kRounding<uint8_t, uint8_t>);
  ExpectCodesAreLevelNumbers<uint16_t>(kRounding<uint16_t, uint8_t>);
  ExpectCodesAreLevelNumbers<int16_t>(kRounding<int16_t, uint8_t>);
  ExpectCodesAreLevelNumbers<float>(kRounding<float, uint8_t>);
  ExpectCodesAreLevelNumbers<uint8_t>(kTruncating<uint8_t, uint8_t>);
  ExpectCodesAreLevelNumbers<uint16_t>(kTruncating<uint16_t, uint8_t>);
  ExpectCodesAreLevelNumbers<int16_t>(kTruncating<int16_t, uint8_t>);
  // Truncated, some float levels come out a code lower.
  EXPECT_FALSE((CodesAreLevelNumbers<float, uint8_t>(255, kTruncating<float, uint8_t>)));
  EXPECT_FALSE((CodesAreLevelNumbers<uint16_t, uint8_t>(254, kRounding<uint16_t, uint8_t>)));
}

// With noise, ordered dither has thresholds of every kind. Those between two whole numbers move the same whole
// remainders up, so one of them and the whole number itself stand for all, with some beyond either end.
TEST(Reductions, FindTheBytesOfSixteenBitLevelsInIntegersForEveryThreshold) {
  using namespace dither;
  static volatile int maxLevel = kMaxCode<uint8_t>;  // computed at run time, in the mode of the moment
  std::vector<float> thresholds = {-1000, -1.25f, 258.5f, 1000};
  for (int whole = -1; whole <= kWordStep; ++whole) thresholds.insert(thresholds.end(), {whole + 0.f, whole + 0.5f});
  for (const int mode : {FE_TONEAREST, FE_UPWARD}) {
    std::fesetround(mode);
    const auto quantiser = LevelQuantiser::For<uint16_t>(maxLevel);
    for (const float threshold : thresholds) {
      const uint16_t offset = OffsetOfThreshold(threshold);
      ASSERT_EQ(OffsetsOfThresholds(Splat<F32x4>(threshold), Splat<F32x4>(threshold))[7], offset) << threshold;
      for (int first = 0; first < 65536; first += 8) {
        const U16x8 levels = Splat<U16x8>(first) + U16x8{0, 1, 2, 3, 4, 5, 6, 7};
        const U16x8 bytes = ByteOfLevel(levels, Splat<U16x8>(offset));
        for (int k = 0; k < 8; ++k) {
          const float level = quantiser.Level(static_cast<float>(first + k), threshold);
          ASSERT_EQ(bytes[k], std::min(static_cast<int>(level) >> 8, kMaxCode<uint8_t>))
              << "mode " << mode << ", level " << first + k << ", threshold " << threshold;
        }
      }
    }
    std::fesetround(FE_TONEAREST);
  }
}

}  // namespace
}  // namespace kroqw::testing
