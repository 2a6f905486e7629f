// The vector loads and stores of every layout and sample type, against the moves of single pixels.
#include "frame/image.h"

#include <gtest/gtest.h>

#include "frame/ways.h"
#include "tests/support/guarded_buffer.h"
#include "tests/support/random.h"

namespace kroqw {
namespace {

using testing::GuardedBuffer;
using testing::Random;

// Calls visit(src, expected, actual) with rows of `pixels` pixels that `view` makes. The destinations start out
// alike, and must end alike.
template <class T>
void ExpectSameRows(int pixels, auto view, auto visit) {
  const size_t bytes = pixels * sizeof(T) * decltype(view(nullptr))::kStride;
  for (const auto flush : {testing::Flush::AtStart, testing::Flush::AtEnd}) {
    const GuardedBuffer src(bytes, flush), expected(bytes, flush), actual(bytes, flush);
    Random(1).Fill(src.Bytes());
    Random(2).Fill(expected.Bytes());
    Random(2).Fill(actual.Bytes());
    const auto row = [&](const GuardedBuffer& buffer) { return view(reinterpret_cast<T*>(buffer.data())); };
    visit(row(src), row(expected), row(actual));
    EXPECT_TRUE(std::ranges::equal(actual.Bytes(), expected.Bytes()));
  }
}

template <class T>
void ForEachLayout(auto visit) {
  visit([](T* p) { return C1(p, 0).Row(0); });
  visit([](T* p) { return PackedRow<T, 2>{p}; });
  visit([](T* p) { return C3<Bgr>(p, 0).Row(0); });
  visit([](T* p) { return AC4<Bgr>(p, 0).Row(0); });
  visit([](T* p) { return C4(p, 0).Row(0); });
  visit([](T* p) { return C4(p, 0, 99).Row(0); });
}

template <class T>
class Layouts : public ::testing::Test {};
using SampleTypes = ::testing::Types<uint8_t, uint16_t, int16_t, int32_t, float, double>;
TYPED_TEST_SUITE(Layouts, SampleTypes, );

TYPED_TEST(Layouts, VectorsHoldOnePixelALane) {
  using T = TypeParam;
  ForEachLayout<T>([](auto view) {
    ExpectSameRows<T>(kLanes<T>, view, [](auto src, auto expected, auto actual) {
      const auto channels = src.Load(0);
      actual.Store(0, channels);
      for (int x = 0; x < kLanes<T>; ++x) {
        const auto pixel = src.Get(x);
        const auto lanes = MakeArray<src.kChannels>([&](int k) -> T { return channels[k][x]; });
        EXPECT_EQ(std::memcmp(&lanes, &pixel, sizeof pixel), 0) << "pixel " << x;
        expected.Put(x, pixel);
      }
    });
  });
}

// A kernel that leaves the range of every integer type, at both ends, and as far as 32 bits go.
TYPED_TEST(Layouts, MappedVectorsSaturateLikeSinglePixels) {
  using T = TypeParam;
  if constexpr (std::is_integral_v<T> && sizeof(T) < 4) {
    const auto kernel = [](auto pixel) {
      for (auto& v : pixel)
        v = Select(v % 16 == 0, Splat<std::decay_t<decltype(v)>>(INT32_MIN), 3 * v - (100 << 8 * (sizeof(T) - 1)));
      return pixel;
    };
    ForEachLayout<T>([&](auto view) {
      ExpectSameRows<T>(64, view, [&](auto src, auto expected, auto actual) {
        for (int x = 0; x < 64; x += kLanes<T>) InWideLanes::VectorStep(src, actual, x, kernel);
        for (int x = 0; x < 64; ++x) InWideLanes::ScalarStep(src, expected, x, kernel);
      });
    });
  }
}

}  // namespace
}  // namespace kroqw
