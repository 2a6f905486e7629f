// The arithmetic of the variable-number-of-gradients demosaic, for one site or for a site in each lane.
//
// Gradients and sums reach 16 times the largest sample, so 8-bit samples are computed in I16x8 and 16-bit samples in
// I32x4. Either way a lane is as wide as two samples.
#pragma once

#include "frame/simd/arithmetic.h"

namespace kroqw::demosaic::vng {

// The operations that differ between the lane types.

// Of samples, which leave the upper half of a 32-bit lane empty.
inline int32_t Distance(int32_t a, int32_t b) { return AbsoluteDifference(a, b); }
template <Vector V>
inline V Distance(V a, V b) {
  return As<V>(AbsoluteDifference(As<U16x8>(a), As<U16x8>(b)));
}

// The smallest and the largest.
template <class L>
inline std::pair<L, L> Extremes(const std::array<L, 8>& values) {
  L smallest = values[0], largest = values[0];
  Repeat<7>([&](int k) {
    smallest = Min(smallest, values[k + 1]);
    largest = Max(largest, values[k + 1]);
  });
  return {smallest, largest};
}

// SSE3 has no minimum of 32-bit integers, but floats hold these exactly.
inline std::pair<I32x4, I32x4> Extremes(const std::array<I32x4, 8>& values) {
  const auto [smallest, largest] = Extremes(MakeArray<8>([&](int k) { return ToFloat(values[k]); }));
  return {Truncate(smallest), Truncate(largest)};
}

// All bits set where a < b.
inline int32_t Below(int32_t a, int32_t b) { return -(a < b); }
template <Vector V>
inline V Below(V a, V b) {
  return a < b;
}

// Toward zero. A quotient is whole or at least 1/16 from it, and below 2^17, so floats give it in any rounding mode.
inline int32_t Divide(int32_t sum, int32_t divisor) { return sum / divisor; }
inline I32x4 Divide(I32x4 sum, I32x4 divisor) { return Truncate(ToFloat(sum) / ToFloat(divisor)); }
inline I16x8 Divide(I16x8 sum, I16x8 divisor) {
  return Narrow<int16_t>(Divide(WidenLow(sum), WidenLow(divisor)), Divide(WidenHigh(sum), WidenHigh(divisor)));
}

// What one direction says of a site.
template <class L>
struct Direction {
  L gradient;
  L first, second;  // twice the amounts by which the two missing colours exceed the site's own
};

// In what follows p(dx, dy) is a neighbour's sample, with dy growing downward. The missing colours of a green site are
// that of its row and that of its column. Those of a red or blue site are green and the opposite colour.

template <bool kGreen, class L>
inline Direction<L> North(auto p) {
  const auto change = [&](int dx, int dy) { return Distance(p(dx, dy - 1), p(dx, dy + 1)); };
  const auto across = [&](int dy) { return change(-1, dy) + change(1, dy) + 2 * change(0, dy); };
  const L own = p(0, -2) + p(0, 0), ahead = 2 * p(0, -1);
  const L gradient = across(-1) + across(0);
  if constexpr (kGreen) {
    return {gradient, p(-1, -2) + p(1, -2) - own, ahead - own};
  } else {
    return {gradient, ahead - own, p(-1, -1) + p(1, -1) - own};
  }
}

template <bool kGreen, class L>
inline Direction<L> NorthEast(auto p) {
  const auto change = [&](int dx, int dy) { return Distance(p(dx + 1, dy - 1), p(dx - 1, dy + 1)); };
  const L along = change(0, 0) + change(1, -1);
  if constexpr (kGreen) {
    const L own = 2 * p(1, -1);
    return {2 * (along + change(0, -1) + change(1, 0)), p(1, -2) + p(1, 0) - own, p(0, -1) + p(2, -1) - own};
  } else {
    // The diagonals beside this one are green throughout, so neighbours on them can be compared.
    const auto step = [&](int dx, int dy) { return Distance(p(dx + 1, dy - 1), p(dx, dy)); };
    const L own = p(2, -2) + p(0, 0), greens = p(1, -2) + p(0, -1) + p(2, -1) + p(1, 0);
    return {2 * along + (step(-1, 0) + step(0, 1)) + (step(0, -1) + step(1, 0)), (greens >> 1) - own,
            2 * p(1, -1) - own};
  }
}

// The other six directions are those two in a window turned by quarters.
template <int kQuarters>
inline auto Turned(auto p) {
  if constexpr (kQuarters == 0) {
    return p;
  } else {
    return Turned<kQuarters - 1>([p](int dx, int dy) { return p(-dy, dx); });
  }
}

// The colour that shares the row with green, green, and the third colour. They may leave the range of a sample.
template <bool kGreen>
inline auto Interpolate(auto p) {
  using L = decltype(p(0, 0));
  const auto directions = MakeArray<8>([&](auto k) {
    constexpr int kQuarters = k % 4;
    const auto turned = Turned<kQuarters>(p);
    Direction<L> direction = k < 4 ? North<kGreen, L>(turned) : NorthEast<kGreen, L>(turned);
    if (kGreen && kQuarters % 2 == 1) std::swap(direction.first, direction.second);  // rows have become columns
    return direction;
  });

  const auto [smallest, largest] = Extremes(MakeArray<8>([&](int k) { return directions[k].gradient; }));
  const L threshold = smallest + Max(largest >> 1, Splat<L>(1));

  L count{}, first{}, second{};
  Repeat<8>([&](int k) {
    const L isQuiet = Below(directions[k].gradient, threshold);
    count -= isQuiet;
    first += directions[k].first & isQuiet;
    second += directions[k].second & isQuiet;
  });

  const L own = p(0, 0);
  first = own + Divide(first, 2 * count);
  second = own + Divide(second, 2 * count);
  return kGreen ? Pixel<L>{first, own, second} : Pixel<L>{own, first, second};
}

// value * factor, limited to the range of T, with ties to even whatever the rounding mode. NaN gives 0.
template <class T, class L>
inline L Scale(L value, float factor) {
  if constexpr (std::is_same_v<L, I16x8>) {
    return Narrow<int16_t>(Scale<T>(WidenLow(value), factor), Scale<T>(WidenHigh(value), factor));
  } else {
    const auto product = Clamp(ToFloat(value) * factor, 0, std::numeric_limits<T>::max());
    const L whole = Truncate(product);
    // Floats order as their bits do, and one more in the last place tips an exact half.
    const L fraction = As<L>(product - ToFloat(whole)) + (whole & 1);
    return whole - Below(Splat<L>(As<int32_t>(0.5f)), fraction);
  }
}

}  // namespace kroqw::demosaic::vng
