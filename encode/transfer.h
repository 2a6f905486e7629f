// A source whose samples pass through the BT.709 transfer function as they are read.
#pragma once

#include "frame/image.h"

namespace kroqw::encode {

// 255 E(k / 255) rounded to nearest, ties to even; E(L) = 4.5 L below 0.018, and 1.099 L^0.45 - 0.099 from there on.
// The entries are words so that they load straight into lanes.
inline constexpr auto Bt709TransferTable = [] {
  const auto power = [](double base, int exponent) {
    double result = 1;
    while (exponent-- > 0) result *= base;
    return result;
  };
  std::array<int16_t, 256> table = {0, 4, 9, 14, 18};
  for (int k = 5; k < 256; ++k) {
    // L^0.45 reaches t when L^9 reaches t^20.
    const auto reaches = [&](double code) { return power(k / 255.0, 9) >= power((code / 255 + 0.099) / 1.099, 20); };
    for (table[k] = table[k - 1]; reaches(table[k] + 0.5);) ++table[k];
  }
  return table;
}();

template <class Row>
struct TransferredRow {
  Row linear;

  Pixel<int16_t> Get(ptrdiff_t x) const {
    const auto pixel = linear.Get(x);
    return MakeArray<3>([&](int k) { return Bt709TransferTable[pixel[k]]; });
  }

  PixelPairs<> LoadPairs(ptrdiff_t x) const {
    const auto everyOther = [&](ptrdiff_t first) {
      return MakeArray<3>([&](int k) {
        const auto at = [&](int lane) { return Get(first + 2 * lane)[k]; };
        return I16x8{at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
      });
    };
    return {everyOther(x), everyOther(x + 1)};
  }
};

template <class View>
struct Transferred : View {
  auto Row(ptrdiff_t y) const { return TransferredRow<decltype(View::Row(y))>{View::Row(y)}; }
};

template <class View>
inline Transferred<View> ThroughBt709Transfer(const View& linear) {
  return {linear};
}

}  // namespace kroqw::encode
