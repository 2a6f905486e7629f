// Runs of consecutive samples held in vectors, their loads and stores, and the walk of a row in such runs.
//
// A run is any power of two long, from part of one vector to several. A kernel is therefore written once: the same text
// does the bulk of a row and, in ever shorter runs, its end, and touches no byte outside it. This suits moves of bytes,
// which have no scalar form to finish a row with.
#pragma once

#include "frame/simd/arithmetic.h"
#include "frame/simd/pairs.h"

namespace kroqw {

// A run shorter than a vector lies at its start. Local runs are not const, or gcc 12 writes them to the stack.
template <class T, int kCount>
struct Run {
  static constexpr int kBytes = kCount * sizeof(T);
  static constexpr int kVectors = (kBytes + kVectorBytes - 1) / kVectorBytes;

  std::array<U8x16, kVectors> vectors;
};

// The same bytes as samples of another size.
template <class To, class T, int kCount>
inline Run<To, kCount * sizeof(T) / sizeof(To)> Recast(const Run<T, kCount>& run) {
  return {run.vectors};
}

// `op` maps vectors of bytes, one of each run, to a vector of bytes.
template <class T, int kCount>
inline Run<T, kCount> Bytewise(auto op, const Run<T, kCount>& run, const auto&... more) {
  return {MakeArray<Run<T, kCount>::kVectors>([&](int k) { return op(run.vectors[k], more.vectors[k]...); })};
}

// samples: a0 b0 a1 b1 ...
template <class T, int kCount>
inline Run<T, 2 * kCount> Zip(const Run<T, kCount>& a, const Run<T, kCount>& b) {
  return {MakeArray<Run<T, 2 * kCount>::kVectors>([&](int k) {
    return As<U8x16>(Interleave(std::array{As<Vec<T>>(a.vectors[k / 2]), As<Vec<T>>(b.vectors[k / 2])})[k % 2]);
  })};
}

// Samples kFirst, kFirst + 2, kFirst + 4, ...
template <int kFirst, class T, int kCount>
inline Run<T, kCount / 2> EveryOther(const Run<T, kCount>& run) {
  const auto vector = [&](int k) { return As<Vec<T>>(run.vectors[k % run.kVectors]); };
  return {MakeArray<Run<T, kCount / 2>::kVectors>([&](int k) {
    return As<U8x16>(Deinterleave(std::array{vector(2 * k), vector(2 * k + 1)})[kFirst]);
  })};
}

// kCount groups of kGroup columns, from group `first` on. (Counting in groups spares the loops a division.)
template <int kGroup, int kCount>
struct Block {
  static constexpr int kColumns = kGroup * kCount;

  ptrdiff_t first;
};

// Calls step(block) for blocks of kLargest columns, then for one each of a half, a quarter, ... down to kGroup, as far
// as they fit. `begin` and `end` are multiples of kGroup. No column is visited twice.
// kLargest is usually kCacheLine; 32 and 128 were slower.
template <int kLargest, int kGroup>
inline void ForEachBlock(size_t begin, size_t end, auto step) {
  constexpr int kCount = kLargest / kGroup;
  ptrdiff_t group = begin / kGroup;
  const ptrdiff_t last = end / kGroup;
  for (; group <= last - kCount; group += kCount) step(Block<kGroup, kCount>{group});
  if (group == last) return;
  Repeat<std::countr_zero(unsigned{kCount})>([&](auto halvings) {
    constexpr int kPart = kCount / 2 >> halvings;
    if (last - group < kPart) return;
    step(Block<kGroup, kPart>{group});
    group += kPart;
  });
}

// How whole vectors are stored. Streamed rows start at aligned addresses, and the caller owes a StoreFence.
struct Cached {};
struct Streamed {};

// A row that has one sample of type T for every kShared columns. `Byte` is const in a source.
template <class Byte, class T = uint8_t, int kShared = 1>
struct SampleRow {
  Byte* bytes;

  template <int kGroup, int kCount>
  auto Load(Block<kGroup, kCount> at) const {
    using Loaded = Run<T, kGroup * kCount / kShared>;
    return Loaded{MakeArray<Loaded::kVectors>([&](int k) {
      if constexpr (Loaded::kBytes >= kVectorBytes) {
        return kroqw::Load<U8x16>(Address(at) + k * kVectorBytes);
      } else if constexpr (Loaded::kBytes > 1) {
        return LoadLow<U8x16, Loaded::kBytes>(Address(at));
      } else {
        return As<U8x16>(U32x4{*Address(at)});
      }
    })};
  }

  template <int kGroup, int kCount, class Stores = Cached>
  void Store(Block<kGroup, kCount> at, const Run<T, kGroup * kCount / kShared>& run, Stores = {}) const {
    using Stored = Run<T, kGroup * kCount / kShared>;
    Repeat<Stored::kVectors>([&](int k) {
      if constexpr (Stored::kBytes < kVectorBytes) {
        StoreLow<Stored::kBytes>(Address(at), run.vectors[k]);
      } else if constexpr (std::is_same_v<Stores, Streamed>) {
        StoreStreaming(Address(at) + k * kVectorBytes, run.vectors[k]);
      } else {
        kroqw::Store(Address(at) + k * kVectorBytes, run.vectors[k]);
      }
    });
  }

 private:
  template <int kGroup, int kCount>
  Byte* Address(Block<kGroup, kCount> at) const {
    return bytes + at.first * ptrdiff_t{kGroup / kShared * sizeof(T)};
  }
};

}  // namespace kroqw
