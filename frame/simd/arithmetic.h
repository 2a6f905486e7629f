// The arithmetic that has no operator. A scalar overload gives exactly what one lane of its vector twin gives, NaN and
// overflow included, so that a formula written once serves both.
#pragma once

#include "frame/simd/shuffle.h"
#include "frame/simd/vector.h"

namespace kroqw {

// `mask` is the result of a comparison.
template <class L>
constexpr L Select(auto mask, L ifTrue, L ifFalse) {
  return mask ? ifTrue : ifFalse;
}

// Where both masks hold.
constexpr auto Both(auto a, auto b) { return a & b; }

inline bool AnyOf(Vector auto mask) { return _mm_movemask_epi8(Raw(mask)) != 0; }
inline bool AllOf(Vector auto mask) { return _mm_movemask_epi8(Raw(mask)) == 0xffff; }

// Bit k is the top bit of byte k.
inline uint32_t SignBits(I8x16 v) { return _mm_movemask_epi8(Raw(v)); }

// As in the instructions, the result is `b` when the operands are equal or either is NaN.
template <class L>
constexpr L Min(L a, L b) {
  return a < b ? a : b;
}
inline U8x16 Min(U8x16 a, U8x16 b) { return As<U8x16>(_mm_min_epu8(Raw(a), Raw(b))); }
inline I16x8 Min(I16x8 a, I16x8 b) { return As<I16x8>(_mm_min_epi16(Raw(a), Raw(b))); }
inline F32x4 Min(F32x4 a, F32x4 b) { return _mm_min_ps(a, b); }
inline F64x2 Min(F64x2 a, F64x2 b) { return _mm_min_pd(a, b); }

template <class L>
constexpr L Max(L a, L b) {
  return a > b ? a : b;
}
inline U8x16 Max(U8x16 a, U8x16 b) { return As<U8x16>(_mm_max_epu8(Raw(a), Raw(b))); }
inline I16x8 Max(I16x8 a, I16x8 b) { return As<I16x8>(_mm_max_epi16(Raw(a), Raw(b))); }
inline F32x4 Max(F32x4 a, F32x4 b) { return _mm_max_ps(a, b); }
inline F64x2 Max(F64x2 a, F64x2 b) { return _mm_max_pd(a, b); }

// NaN gives `low`.
template <class L>
inline L Clamp(L v, Scalar auto low, Scalar auto high) {
  return Min(Max(v, Splat<L>(low)), Splat<L>(high));
}

// Hides a constant from the optimiser. Given one, gcc turns a multiplication into a slower chain of shifts and adds,
// and a comparison into two instructions.
template <Vector V>
inline V Opaque(V constant) {
  asm("" : "+x"(constant));
  return constant;
}

// Integer lanes.

// (a + b + 1) >> 1
inline int32_t Average(int32_t a, int32_t b) { return (a + b + 1) >> 1; }
inline U8x16 Average(U8x16 a, U8x16 b) { return As<U8x16>(_mm_avg_epu8(Raw(a), Raw(b))); }
inline U16x8 Average(U16x8 a, U16x8 b) { return As<U16x8>(_mm_avg_epu16(Raw(a), Raw(b))); }
inline I16x8 Average(I16x8 a, I16x8 b) { return As<I16x8>(Average(As<U16x8>(a), As<U16x8>(b))); }  // neither negative

inline U8x16 AddSaturated(U8x16 a, U8x16 b) { return As<U8x16>(_mm_adds_epu8(Raw(a), Raw(b))); }
inline U16x8 AddSaturated(U16x8 a, U16x8 b) { return As<U16x8>(_mm_adds_epu16(Raw(a), Raw(b))); }
inline I16x8 AddSaturated(I16x8 a, I16x8 b) { return As<I16x8>(_mm_adds_epi16(Raw(a), Raw(b))); }
inline U8x16 SubtractSaturated(U8x16 a, U8x16 b) { return As<U8x16>(_mm_subs_epu8(Raw(a), Raw(b))); }
inline U16x8 SubtractSaturated(U16x8 a, U16x8 b) { return As<U16x8>(_mm_subs_epu16(Raw(a), Raw(b))); }
inline I16x8 SubtractSaturated(I16x8 a, I16x8 b) { return As<I16x8>(_mm_subs_epi16(Raw(a), Raw(b))); }

// |a - b|
inline int32_t AbsoluteDifference(int32_t a, int32_t b) { return __builtin_abs(a - b); }
inline U8x16 AbsoluteDifference(U8x16 a, U8x16 b) { return SubtractSaturated(a, b) | SubtractSaturated(b, a); }
inline U16x8 AbsoluteDifference(U16x8 a, U16x8 b) { return SubtractSaturated(a, b) | SubtractSaturated(b, a); }

// (v * weight) >> 16
constexpr int32_t MulHigh(int32_t v, int32_t weight) { return (v * weight) >> 16; }
inline I16x8 MulHigh(I16x8 v, int16_t weight) { return As<I16x8>(_mm_mulhi_epi16(Raw(v), Raw(Splat<I16x8>(weight)))); }
inline U16x8 MulHigh(U16x8 v, uint16_t weight) { return As<U16x8>(_mm_mulhi_epu16(Raw(v), Raw(Splat<U16x8>(weight)))); }

// The low 16 bits of v * weight.
inline U16x8 MulLow(U16x8 v, int32_t weight) { return v * Opaque(Splat<U16x8>(weight)); }

// lanes: a0 b0 + a1 b1, a2 b2 + a3 b3, ...
inline I32x4 MulAddPairs(I16x8 a, I16x8 b) { return As<I32x4>(_mm_madd_epi16(Raw(a), Raw(b))); }

// The sum of the first eight bytes and the sum of the last eight.
inline U64x2 SumBytes(U8x16 v) { return As<U64x2>(_mm_sad_epu8(Raw(v), __m128i{})); }

// Eight 32-bit lanes, for sums of 16-bit lanes that outgrow them.
struct I32x8 {
  I32x4 low, high;

  friend I32x8 operator+(I32x8 a, I32x8 b) { return {a.low + b.low, a.high + b.high}; }
  friend I32x8 operator+(I32x8 a, int32_t b) { return {a.low + b, a.high + b}; }
  friend I32x8 operator-(int32_t a, I32x8 b) { return {a - b.low, a - b.high}; }
  friend I32x8 operator>>(I32x8 a, int count) { return {a.low >> count, a.high >> count}; }
};

inline I32x8 Min(I32x8 a, I32x8 b) { return {Min(a.low, b.low), Min(a.high, b.high)}; }
inline I32x8 Max(I32x8 a, I32x8 b) { return {Max(a.low, b.low), Max(a.high, b.high)}; }

// a * weightA + b * weightB, in 32 bits.
inline int32_t WeightedSum(int32_t a, int16_t weightA, int32_t b, int16_t weightB) { return a * weightA + b * weightB; }
inline I32x8 WeightedSum(I16x8 a, int16_t weightA, I16x8 b, int16_t weightB) {
  const I16x8 weights = {weightA, weightB, weightA, weightB, weightA, weightB, weightA, weightB};
  // lanes: a0 b0 a1 b1 a2 b2 a3 b3 and a4 b4 ... a7 b7, each pair summed into a 32-bit lane
  return {MulAddPairs(InterleaveLow(a, b), weights), MulAddPairs(InterleaveHigh(a, b), weights)};
}

// Back to 16 bits, saturated.
inline int32_t ToWords(int32_t v) { return Saturate<int16_t>(v); }
inline I16x8 ToWords(I32x8 v) { return Narrow<int16_t>(v.low, v.high); }

// Floating-point lanes.

inline float ToFloat(int32_t v) { return static_cast<float>(v); }
inline F32x4 ToFloat(I32x4 v) { return _mm_cvtepi32_ps(Raw(v)); }

// Toward zero. NaN and values beyond 32 bits give INT32_MIN.
inline int32_t Truncate(float v) { return _mm_cvttss_si32(_mm_set_ss(v)); }
inline I32x4 Truncate(F32x4 v) { return As<I32x4>(_mm_cvttps_epi32(v)); }

// In the current rounding mode. NaN and values beyond 32 bits give INT32_MIN.
inline int32_t Round(float v) { return _mm_cvtss_si32(_mm_set_ss(v)); }
inline I32x4 Round(F32x4 v) { return As<I32x4>(_mm_cvtps_epi32(v)); }

inline float Abs(float v) { return __builtin_fabsf(v); }
inline F32x4 Abs(F32x4 v) { return As<F32x4>(As<U32x4>(v) & 0x7fffffff); }

// Four double-precision lanes, for what single precision cannot hold.
struct F64x4 {
  F64x2 low, high;

  friend F64x4 operator+(F64x4 a, F64x4 b) { return {a.low + b.low, a.high + b.high}; }
  friend F64x4 operator+(F64x4 a, double b) { return {a.low + b, a.high + b}; }
  friend F64x4 operator*(F64x4 a, double b) { return {a.low * b, a.high * b}; }
  friend I32x4 operator<(F64x4 a, double b) { return Pick<0, 2, 0, 2>(As<I32x4>(a.low < b), As<I32x4>(a.high < b)); }
};

inline F64x4 ToDoubles(I32x4 v) { return {_mm_cvtepi32_pd(Raw(v)), _mm_cvtepi32_pd(Raw(ShiftLanesDown<2>(v)))}; }
inline F64x4 ToDoubles(F32x4 v) { return {_mm_cvtps_pd(v), _mm_cvtps_pd(Pick<2, 3, 2, 3>(v, v))}; }

// Both in the current rounding mode.
inline F32x4 ToFloat(F64x4 v) { return _mm_movelh_ps(_mm_cvtpd_ps(v.low), _mm_cvtpd_ps(v.high)); }
inline I32x4 Round(F64x4 v) { return As<I32x4>(_mm_unpacklo_epi64(_mm_cvtpd_epi32(v.low), _mm_cvtpd_epi32(v.high))); }

inline I32x4 Truncate(F64x4 v) {
  return As<I32x4>(_mm_unpacklo_epi64(_mm_cvttpd_epi32(v.low), _mm_cvttpd_epi32(v.high)));
}

// 1 / v to about 12 bits. The exact bits belong to the processor.
inline float ReciprocalEstimate(float v) { return _mm_rcp_ss(_mm_set_ss(v))[0]; }
inline F32x4 ReciprocalEstimate(F32x4 v) { return _mm_rcp_ps(v); }

// 1 / sqrt(v), likewise.
inline F32x4 ReciprocalRootEstimate(F32x4 v) { return _mm_rsqrt_ps(v); }

// The reciprocal estimate after one Newton step.
template <class F>
inline F RefinedReciprocal(F v) {
  const F estimate = ReciprocalEstimate(v);
  return (estimate + estimate) - (v * estimate) * estimate;
}

}  // namespace kroqw
