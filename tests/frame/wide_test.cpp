// Samples in wide lanes and back: the parts of a vector, their joins against those of single lanes, and the template
// that every way into wide lanes goes through.
#include "frame/simd/wide.h"

#include <gtest/gtest.h>

#include "frame/ways.h"

namespace kroqw {
namespace {

// Values at and beyond the ends of every sample range, and as far as 32 bits go. The levels' join is promised nothing
// within 32768 of INT32_MIN.
constexpr int32_t kEdges[] = {INT32_MIN, INT32_MIN + 32768,
                              -65536,    -32769,
                              -32768,    -32767,
                              -256,      -129,
                              -128,      -1,
                              0,         1,
                              127,       128,
                              255,       256,
                              32767,     32768,
                              65535,     65536,
                              INT32_MAX};

// Lanes of W from kEdges, from `first` on and around again, none below `floor`.
template <class W>
Vec<W> EdgesFrom(int first, int32_t floor = INT32_MIN) {
  return As<Vec<W>>(MakeArray<kLanes<W>>(
      [&](int k) -> W { return static_cast<W>(std::max(kEdges[(first + k) % std::size(kEdges)], floor)); }));
}

template <class T, Saturation kHow, class W, size_t kParts>
void ExpectLaneByLane() {
  constexpr int32_t kFloor = kHow == Saturation::ToLevels ? INT32_MIN + 32768 : INT32_MIN;
  for (int first = 0; first < static_cast<int>(std::size(kEdges)); ++first) {
    const auto parts = MakeArray<kParts>([&](int p) { return EdgesFrom<W>(first + p * kLanes<W>, kFloor); });
    const Vec<T> joined = Joined<T, kHow>(parts);
    for (int k = 0; k < kLanes<T>; ++k) {
      const W lane = parts[k / kLanes<W>][k % kLanes<W>];
      EXPECT_EQ(joined[k], (Joined<T, kHow>(lane))) << "lane " << k << " from " << lane;
    }
  }
}

TEST(WideLanes, JoinVectorsAsSingleLanes) {
  ExpectLaneByLane<uint8_t, Saturation::ToType, int16_t, 2>();
  ExpectLaneByLane<uint8_t, Saturation::ToType, int32_t, 4>();
  ExpectLaneByLane<uint8_t, Saturation::ToLevels, int32_t, 4>();
  ExpectLaneByLane<int16_t, Saturation::ToType, int32_t, 2>();
  ExpectLaneByLane<uint16_t, Saturation::ToType, int32_t, 2>();
  ExpectLaneByLane<int16_t, Saturation::ToLevels, int32_t, 2>();
  ExpectLaneByLane<uint16_t, Saturation::ToLevels, int32_t, 2>();
  ExpectLaneByLane<int16_t, Saturation::None, int32_t, 2>();
}

// Every sample, in order, with its sign or as its level, and back again.
template <class W, Saturation kHow, class T>
void ExpectRoundTrip() {
  const auto samples = As<Vec<T>>(MakeArray<kLanes<T>>([](int k) -> T { return static_cast<T>(k * 0x1235 + 0x80); }));
  const auto parts = PartsOf<W, kHow>(samples);
  for (int k = 0; k < kLanes<T>; ++k) {
    const int32_t expected = kHow == Saturation::ToLevels ? samples[k] + kZeroLevel<T> : samples[k];
    EXPECT_EQ(parts[k / kLanes<W>][k % kLanes<W>], expected) << "lane " << k;
  }
  const Vec<T> joined = Joined<T, kHow>(parts);
  EXPECT_EQ(std::memcmp(&joined, &samples, sizeof samples), 0);
}

TEST(WideLanes, PartsHoldTheSamplesInOrder) {
  ExpectRoundTrip<int16_t, Saturation::ToType, uint8_t>();
  ExpectRoundTrip<int32_t, Saturation::ToType, uint8_t>();
  ExpectRoundTrip<int32_t, Saturation::ToType, uint16_t>();
  ExpectRoundTrip<int32_t, Saturation::ToType, int16_t>();
  ExpectRoundTrip<int32_t, Saturation::ToLevels, int16_t>();
  ExpectRoundTrip<int32_t, Saturation::ToLevels, uint16_t>();
}

// A kernel of two arguments, which it sees one part or one Batch at a time, and two results.
struct SumAndDifference {
  auto operator()(const auto& a, const auto& b) const { return std::array{a + b, a - b}; }
};

TEST(WideLanes, TheKernelSeesEveryPartOnceInBatchesOrAlone) {
  // Two vectors of bytes after each other, and a second argument already in parts.
  const auto bytes = std::array{EdgesFrom<uint8_t>(0), EdgesFrom<uint8_t>(5)};
  const auto parts = MakeArray<8>([](int p) { return EdgesFrom<int32_t>(3 * p) >> 24; });
  const auto expected = [&](int result, int lane) {
    const int32_t a = bytes[lane / 16][lane % 16], b = parts[lane / 4][lane % 4];
    return Saturate<uint8_t>(result == 0 ? a + b : a - b);
  };
  const auto alone = ThroughWideLanes<uint8_t, Saturation::ToType>(SumAndDifference{}, bytes, parts);
  const auto inBatches = ThroughWideLanes<uint8_t, Saturation::ToType, int32_t, 4>(SumAndDifference{}, bytes, parts);
  static_assert(std::tuple_size_v<decltype(alone)> == 2 && std::tuple_size_v<decltype(inBatches)> == 2);
  for (int lane = 0; lane < 32; ++lane) {
    for (int result = 0; result < 2; ++result) {
      EXPECT_EQ(alone[lane / 16][result][lane % 16], expected(result, lane)) << "result " << result << " lane " << lane;
      EXPECT_EQ(inBatches[lane / 16][result][lane % 16], expected(result, lane)) << "in batches";
    }
  }
}

}  // namespace
}  // namespace kroqw
