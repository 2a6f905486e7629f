// The kernels among which PowConstVector chooses, and the walk that they share. Their arguments have been checked, and
// they run in the default floating-point mode.
//
// A kernel has a fast formula for four lanes, and a scalar routine for the rare elements that the formula leaves out.
#pragma once

#include <algorithm>

#include "frame/simd/arithmetic.h"
#include "kroqw/types.h"

namespace kroqw::transforms {

Status PowConstGeneral(const float* src, float exponent, float* dst, int32_t count);
Status PowConstMinusOne(const float* src, float* dst, int32_t count);
Status PowConstMinusHalf(const float* src, float* dst, int32_t count);
Status PowConstHalf(const float* src, float* dst, int32_t count);
Status PowConstThreeHalves(const float* src, float* dst, int32_t count);

struct RarePower {
  float value;
  Status warning = StatusOk;
};

// Any power, correctly rounded.
RarePower PowConstRareCase(float x, float exponent);

struct FastPowers {
  F32x4 values;
  I32x4 areValid;  // a mask
};

inline constexpr uint32_t kFractionField = 0x007fffff;
inline constexpr uint32_t kBitsOfOne = As<uint32_t>(1.0f);

// What an invalid operation gives, and the same without its sign.
inline constexpr float kDefaultNan = As<float>(0xffc00000u);
inline constexpr float kPositiveNan = As<float>(0x7fc00000u);

inline Status LaterWarning(Status earlier, Status later) { return later != StatusOk ? later : earlier; }

// The mask of low <= x <= high, for positive bounds. Moving `low` to the least integer leaves one comparison to make.
inline I32x4 IsWithin(F32x4 x, float low, float high) {
  const uint32_t shift = 0x80000000 - As<uint32_t>(low);
  return As<I32x4>(As<U32x4>(x) + shift) < Opaque(Splat<I32x4>(As<uint32_t>(high) + shift + 1));
}

template <class RareCase>
[[gnu::noinline, gnu::cold]] Status SettleRareLanes(F32x4 x, I32x4 areValid, float* dst, RareCase rareCase) {
  Status status = StatusOk;
  for (int lane = 0; lane < kLanes<float>; ++lane) {
    if (areValid[lane]) continue;
    const RarePower power = rareCase(x[lane]);
    Store(dst + lane, power.value);
    status = LaterWarning(status, power.warning);
  }
  return status;
}

// Stores fast(x, k) for each vector x, the k-th of `src`, and rareCase(x[lane]) in the lanes where that is not valid.
inline Status StorePowers(const float* src, float* dst, ptrdiff_t vectors, auto fast, auto rareCase) {
  Status status = StatusOk;
  for (ptrdiff_t k = 0; k < vectors; ++k, src += kLanes<float>, dst += kLanes<float>) {
    const auto x = Load<F32x4>(src);
    const FastPowers powers = fast(x, k);
    Store(dst, powers.values);
    if (!AllOf(powers.areValid)) status = LaterWarning(status, SettleRareLanes(x, powers.areValid, dst, rareCase));
  }
  return status;
}

inline constexpr ptrdiff_t kBlockVectors = 32;

// Calls raise(src, dst, vectors) for blocks of up to kBlockVectors whole vectors. The last few elements get a vector of
// their own, filled up with a value of which no kernel warns.
inline Status RaiseInBlocks(const float* src, float* dst, ptrdiff_t count, auto raise) {
  Status status = StatusOk;
  ptrdiff_t done = 0;
  while (const ptrdiff_t vectors = std::min((count - done) / kLanes<float>, kBlockVectors)) {
    status = LaterWarning(status, raise(src + done, dst + done, vectors));
    done += vectors * kLanes<float>;
  }
  if (done < count) {
    float last[] = {0.75f, 0.75f, 0.75f, 0.75f};
    for (ptrdiff_t k = done; k < count; ++k) last[k - done] = Load<float>(src + k);
    status = LaterWarning(status, raise(last, last, 1));
    for (ptrdiff_t k = done; k < count; ++k) Store(dst + k, last[k - done]);
  }
  return status;
}

}  // namespace kroqw::transforms
