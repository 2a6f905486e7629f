// Each scalar overload of the vector arithmetic against every lane of its vector twin: the formulas written once for
// both rely on them agreeing, NaN, infinities and overflow included.
#include "frame/simd/arithmetic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/support/random.h"

namespace kroqw {
namespace {

using testing::Random;

// The values at which lanes of type L are most likely to part from their scalars, then some at random.
template <class L>
std::vector<L> ValuesOf() {
  using Limits = std::numeric_limits<L>;
  std::vector<L> values;
  if constexpr (std::is_floating_point_v<L>) {
    const L nan = Limits::quiet_NaN();
    values = {0,
              -L{0},
              1,
              -1,
              L(0.5),
              L(-0.5),
              L(1.5),
              L(2.5),
              L(-2.5),
              Limits::infinity(),
              -Limits::infinity(),
              nan,
              -nan,
              std::copysign(Limits::signaling_NaN(), L{1}),
              Limits::max(),
              -Limits::max(),
              Limits::min(),
              Limits::denorm_min(),
              -Limits::denorm_min(),
              L(2147483648.0),
              L(-2147483648.0),
              L(2147483520.0),
              L(8388607.5),
              L(16777217.0)};
    Random random(7);
    for (int k = 0; k < 40; ++k) values.push_back(static_cast<L>(random.Real(-70000, 70000)));
    for (int k = 0; k < 20; ++k) values.push_back(static_cast<L>(random.Real(-2, 2)));
  } else {
    values = {0,
              1,
              Limits::max(),
              Limits::min(),
              static_cast<L>(Limits::max() - 1),
              static_cast<L>(Limits::min() + 1),
              static_cast<L>(Limits::max() / 2),
              static_cast<L>(Limits::max() / 2 + 1)};
    if constexpr (std::is_signed_v<L>) values.insert(values.end(), {L(-1), L(-2), L(255), L(256), L(-32769), L(32768)});
    Random random(7);
    for (int k = 0; k < 60; ++k) values.push_back(static_cast<L>(random.Next()));
  }
  return values;
}

// Lane k of a vector, or of eight 32-bit lanes in two vectors.
template <class R>
auto LaneOfResult(const R& result, int k) {
  if constexpr (std::is_same_v<R, I32x8>) {
    return k < 4 ? result.low[k] : result.high[k - 4];
  } else {
    return result[k];
  }
}

// The same bits for floats, so that NaNs and the signs of zeros count; the same value for integers, whose scalar
// overloads work in 32 bits.
template <class S, class Lane>
bool Agree(S scalar, Lane lane) {
  if constexpr (std::is_floating_point_v<S>) {
    return std::is_same_v<S, Lane> && std::memcmp(&scalar, &lane, sizeof scalar) == 0;
  } else {
    return int64_t{scalar} == int64_t{lane};
  }
}

// A pair: `Vector(setting, a, b)` and `Scalar(setting, x, y)`, where x and y are the lanes of a and b that lane k of
// the result comes from. The settings (kSettings of them) stand for the operands that are not lanes, such as weights.
// `InDomain` leaves out the lanes for which the scalar overload is not defined.
template <class V, int kSettings = 1>
struct PairOf {
  using Lanes = V;
  using L = LaneOf<V>;
  static constexpr int kParameters = kSettings;

  static std::pair<L, L> Operands(V a, V b, int k) { return {L(a[k % kLanes<L>]), L(b[k % kLanes<L>])}; }
  static bool InDomain(int /*setting*/, L /*x*/, L /*y*/) { return true; }
};

// The same call for vectors and for lanes.
template <class V, auto kCall>
struct SameCall : PairOf<V> {
  static auto Vector(int, V a, V b) { return kCall(a, b); }
  static auto Scalar(int, LaneOf<V> x, LaneOf<V> y) { return kCall(x, y); }
};

constexpr auto kMin = [](auto a, auto b) { return Min(a, b); };
constexpr auto kMax = [](auto a, auto b) { return Max(a, b); };
constexpr auto kSelect = [](auto a, auto b) { return Select(a < b, a, b); };
constexpr auto kAverage = [](auto a, auto b) { return Average(a, b); };
constexpr auto kAbsoluteDifference = [](auto a, auto b) { return AbsoluteDifference(a, b); };
constexpr auto kToFloat = [](auto a, auto) { return ToFloat(a); };
constexpr auto kTruncate = [](auto a, auto) { return Truncate(a); };
constexpr auto kRound = [](auto a, auto) { return Round(a); };
constexpr auto kAbs = [](auto a, auto) { return Abs(a); };
constexpr auto kReciprocalEstimate = [](auto a, auto) { return ReciprocalEstimate(a); };
constexpr auto kRefinedReciprocal = [](auto a, auto) { return RefinedReciprocal(a); };

// The signed twin takes no negative lanes.
struct AverageOfWords : SameCall<I16x8, kAverage> {
  static bool InDomain(int, int16_t x, int16_t y) { return x >= 0 && y >= 0; }
};

template <class V>
struct ClampPair : PairOf<V, 3> {
  using L = LaneOf<V>;
  static constexpr std::pair<L, L> kBounds[] = {{0, 1}, {L(-128), 127}, {10, 10}};
  static auto Vector(int p, V a, V) { return Clamp(a, kBounds[p].first, kBounds[p].second); }
  static auto Scalar(int p, L x, L) { return Clamp(x, kBounds[p].first, kBounds[p].second); }
};

template <class V>
struct MulHighPair : PairOf<V, 6> {
  using L = LaneOf<V>;
  static constexpr L kWeights[] = {0, 1, 255, std::numeric_limits<L>::max(), std::numeric_limits<L>::min(), L(-21709)};
  static auto Vector(int p, V a, V) { return MulHigh(a, kWeights[p]); }
  static auto Scalar(int p, L x, L) { return MulHigh(x, kWeights[p]); }
  // The scalar product is a 32-bit one.
  static bool InDomain(int p, L x, L) {
    return std::abs(int64_t{x} * kWeights[p]) <= std::numeric_limits<int32_t>::max();
  }
};

struct WeightedSumPair : PairOf<I16x8, 4> {
  static constexpr std::pair<int16_t, int16_t> kWeights[] = {{0, 1}, {8414, -11009}, {32767, 32767}, {-32768, 1}};
  static auto Vector(int p, I16x8 a, I16x8 b) { return WeightedSum(a, kWeights[p].first, b, kWeights[p].second); }
  static auto Scalar(int p, int16_t x, int16_t y) { return WeightedSum(x, kWeights[p].first, y, kWeights[p].second); }
};

struct ToWordsPair : PairOf<I32x4> {
  static auto Vector(int, I32x4 a, I32x4 b) { return ToWords(I32x8{a, b}); }
  static auto Scalar(int, int32_t x, int32_t) { return ToWords(x); }
  static std::pair<L, L> Operands(I32x4 a, I32x4 b, int k) { return {L(k < 4 ? a[k] : b[k - 4]), 0}; }
};

template <class Pair>
class ScalarOverload : public ::testing::Test {};

using Pairs =
    ::testing::Types<SameCall<U8x16, kMin>, SameCall<I16x8, kMin>, SameCall<I32x4, kMin>, SameCall<F32x4, kMin>,
                     SameCall<F64x2, kMin>, SameCall<U8x16, kMax>, SameCall<I16x8, kMax>, SameCall<I32x4, kMax>,
                     SameCall<F32x4, kMax>, SameCall<F64x2, kMax>, SameCall<I16x8, kSelect>, SameCall<F32x4, kSelect>,
                     ClampPair<I16x8>, ClampPair<F32x4>, SameCall<U8x16, kAverage>, SameCall<U16x8, kAverage>,
                     AverageOfWords, SameCall<U8x16, kAbsoluteDifference>, SameCall<U16x8, kAbsoluteDifference>,
                     MulHighPair<I16x8>, MulHighPair<U16x8>, WeightedSumPair, ToWordsPair, SameCall<I32x4, kToFloat>,
                     SameCall<F32x4, kTruncate>, SameCall<F32x4, kRound>, SameCall<F32x4, kAbs>,
                     SameCall<F32x4, kReciprocalEstimate>, SameCall<F32x4, kRefinedReciprocal>>;
TYPED_TEST_SUITE(ScalarOverload, Pairs);

// Every pair of values, packed so that each comes to every lane.
TYPED_TEST(ScalarOverload, GivesWhatEachLaneOfItsVectorTwinGives) {
  using V = typename TypeParam::Lanes;
  using L = LaneOf<V>;
  constexpr int kWidth = kLanes<L>;
  const std::vector<L> values = ValuesOf<L>();
  const size_t count = values.size() * values.size();
  int compared = 0;
  for (int parameter = 0; parameter < TypeParam::kParameters; ++parameter) {
    for (size_t first = 0; first < count; first += kWidth) {
      V a, b;
      for (int k = 0; k < kWidth; ++k) {
        const size_t pair = (first + k) % count;
        a[k] = values[pair / values.size()];
        b[k] = values[pair % values.size()];
      }
      const auto result = TypeParam::Vector(parameter, a, b);
      constexpr int kResultLanes = sizeof(result) / sizeof(LaneOfResult(result, 0));
      for (int k = 0; k < kResultLanes; ++k) {
        const auto [x, y] = TypeParam::Operands(a, b, k);
        if (!TypeParam::InDomain(parameter, x, y)) continue;
        const auto expected = TypeParam::Scalar(parameter, x, y);
        ASSERT_TRUE(Agree(expected, LaneOfResult(result, k)))
            << "lane " << k << " of " << +x << ", " << +y << " (setting " << parameter << "): scalar " << +expected
            << ", lane " << +LaneOfResult(result, k);
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace kroqw
