// Typed 128-bit vectors and their plain loads and stores.
//
// The types are the compiler's own vectors, so + - * / & | ^ << >> and the comparisons work lane by lane, and a scalar
// operand stands for every lane. Signed lanes must not overflow: arithmetic that wraps is done in unsigned lanes.
#pragma once

#include <pmmintrin.h>

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

// Marks a row walk: all that it calls is inlined, so that the layers of small templates become one loop. Under the
// sanitizers that would take minutes to compile.
#ifdef KROQW_SANITIZED
#define KROQW_FLATTEN [[gnu::noinline]]
#else
#define KROQW_FLATTEN [[gnu::flatten]]
#endif

namespace kroqw {

inline constexpr int kVectorBytes = 16;
inline constexpr int kCacheLine = 64;  // bytes

template <class T>
struct VectorOf {
  using Type [[gnu::vector_size(kVectorBytes)]] = T;
};

template <class T>
using Vec = typename VectorOf<T>::Type;

using U8x16 = Vec<uint8_t>;
using I8x16 = Vec<int8_t>;
using U16x8 = Vec<uint16_t>;
using I16x8 = Vec<int16_t>;
using U32x4 = Vec<uint32_t>;
using I32x4 = Vec<int32_t>;
using U64x2 = Vec<uint64_t>;
using F32x4 = Vec<float>;
using F64x2 = Vec<double>;

template <class T>
concept Scalar = std::is_arithmetic_v<T>;

template <class V>
concept Vector = sizeof(V) == kVectorBytes && !std::is_class_v<V> && !std::is_array_v<V> && !Scalar<V>;

template <Vector V>
using LaneOf = std::remove_cvref_t<decltype(std::declval<V>()[0])>;

// How many samples of type T fill a vector.
template <class T>
inline constexpr int kLanes = kVectorBytes / sizeof(T);

// The channels of one pixel (L is a scalar) or of one pixel a lane (L is a vector).
template <class L, size_t kChannels = 3>
using Pixel = std::array<L, kChannels>;

// The same bits as another type.
template <class To, class From>
constexpr To As(From value) {
  return __builtin_bit_cast(To, value);
}

// The operand type of the integer intrinsics.
inline __m128i Raw(Vector auto v) { return As<__m128i>(v); }

// {make(0), make(1), ...}, unrolled. The index is a std::integral_constant, so it may be a template argument.
template <size_t kCount, class Make>
constexpr auto MakeArray(Make make) {
  using Element = std::decay_t<decltype(make(std::integral_constant<int, 0>{}))>;
  return [&]<int... k>(std::integer_sequence<int, k...>) {
    return std::array<Element, kCount>{make(std::integral_constant<int, k>{})...};
  }
  (std::make_integer_sequence<int, kCount>{});
}

// step(0), step(1), ..., unrolled in the same way.
template <size_t kCount, class Step>
constexpr void Repeat(Step step) {
  [&]<int... k>(std::integer_sequence<int, k...>) { (step(std::integral_constant<int, k>{}), ...); }
  (std::make_integer_sequence<int, kCount>{});
}

template <Vector To, Vector From, size_t kCount>
inline std::array<To, kCount> AllAs(const std::array<From, kCount>& v) {
  return MakeArray<kCount>([&](int k) { return As<To>(v[k]); });
}

// `value` in every lane of L, which may also be a scalar.
template <class L>
constexpr L Splat(Scalar auto value) {
  if constexpr (Scalar<L>) {
    return static_cast<L>(value);
  } else {
    const auto lane = static_cast<LaneOf<L>>(value);
    return [&]<int... k>(std::integer_sequence<int, k...>) { return L{(void(k), lane)...}; }
    (std::make_integer_sequence<int, kLanes<LaneOf<L>>>{});
  }
}

// A vector or a single sample at any address. Steps are arbitrary byte counts, so samples wider than a byte are
// always accessed through these and never by dereferencing.
template <class L>
inline L Load(const void* from) {
  L value;
  std::memcpy(&value, from, sizeof value);
  return value;
}

template <class L>
inline void Store(void* to, L value) {
  std::memcpy(to, &value, sizeof value);
}

// Fills the first 2, 4 or 8 bytes of a vector and clears the rest.
template <Vector V, int kBytes = 8>
inline V LoadLow(const void* from) {
  if constexpr (kBytes == 8) {
    return As<V>(U64x2{Load<uint64_t>(from), 0});
  } else {
    static_assert(kBytes == 2 || kBytes == 4);
    return As<V>(U32x4{Load<std::conditional_t<kBytes == 2, uint16_t, uint32_t>>(from), 0, 0, 0});
  }
}

// Eight bytes from each address.
inline F32x4 LoadHalves(const void* low, const void* high) {
  return _mm_loadh_pi(LoadLow<F32x4>(low), static_cast<const __m64*>(high));
}

// Stores the first kBytes of a vector.
template <int kBytes = 8>
inline void StoreLow(void* to, Vector auto v) {
  std::memcpy(to, &v, kBytes);
}

// Stores the last eight bytes of a vector.
inline void StoreHigh(void* to, Vector auto v) { Store(to, As<F64x2>(v)[1]); }

inline bool IsAligned(const void* address) { return reinterpret_cast<uintptr_t>(address) % kVectorBytes == 0; }

template <size_t kAlignment = kVectorBytes>
inline ptrdiff_t BytesToAlignment(const void* address) {
  return -reinterpret_cast<uintptr_t>(address) % kAlignment;
}

// Stores past the cache, to an aligned address. The caller owes a StoreFence before it returns.
inline void StoreStreaming(void* to, Vector auto v) { _mm_stream_si128(static_cast<__m128i*>(to), Raw(v)); }
// The same for one float, at any address.
inline void StoreStreaming(void* to, float v) { asm("movnti %1, %0" : "=m"(*static_cast<char(*)[4]>(to)) : "r"(v)); }

inline void StoreFence() { _mm_sfence(); }

}  // namespace kroqw
