// Views of the images that callers pass, named for their layouts: C1, C3, C4, AC4, P3 and P4.
//
// A view reads no memory until its checks have passed (see checks.h). Its rows all offer the same accesses, with the
// channels in R, G, B order whatever their order in memory:
//
//   Get(x), Put(x, pixel)                 one pixel
//   Load(x), Store(x, channels)           kLanes<Sample> pixels, one channel a vector
//   LoadPairs(x), StorePairs(x, pairs)    kPairBlock 8-bit pixels in 16-bit lanes; the store saturates, and also takes
//                                         8 16-bit pixels of a packed row in 32-bit lanes
//   StoreAlternately(x, even, odd)        kLanes<Sample> three-channel pixels, the even ones from `even` and the odd
//                                         ones from `odd`
//   Stream(x, channels)                   Store past the cache, at an aligned address; the caller owes a StoreFence
#pragma once

#include "frame/pixel_layout.h"
#include "frame/simd/interleave.h"
#include "frame/simd/pairs.h"
#include "kroqw/types.h"

namespace kroqw {

// `pointer` moved by a number of bytes.
template <class T>
inline T* Advance(T* pointer, ptrdiff_t bytes) {
  using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(pointer) + bytes);
}

// A step rounded down to whole samples of type T, as some exports take theirs.
template <class T>
constexpr ptrdiff_t WholeSamples(ptrdiff_t step) {
  return step & -ptrdiff_t{sizeof(T)};
}

// Rows of plain samples.
template <class T>
struct Plane {
  T* origin;
  ptrdiff_t step;

  bool HasPointers() const { return origin != nullptr; }
  bool HasPlanes() const { return true; }
  bool HasPositiveSteps() const { return step > 0; }
  T* Row(ptrdiff_t y) const { return Advance(origin, y * step); }
};

template <class T>
Plane(T*, ptrdiff_t) -> Plane<T>;

// A caller's array of plane pointers, with its array of steps or with steps of our own.
template <class T, size_t kCount>
class Planes {
 public:
  Planes(T* const* origins, const std::array<ptrdiff_t, kCount>& steps) : origins_(origins), steps_(steps) {}
  Planes(T* const* origins, ptrdiff_t step) : Planes(origins, MakeArray<kCount>([&](int) { return step; })) {}
  template <std::integral Step>
  Planes(T* const* origins, const Step* steps)
      : Planes(steps ? origins : nullptr, MakeArray<kCount>([&](int k) -> ptrdiff_t { return steps ? steps[k] : 0; })) {
  }

  bool HasPointers() const { return origins_ != nullptr; }
  bool HasPlanes() const { return std::find(origins_, origins_ + kCount, nullptr) == origins_ + kCount; }
  bool HasPositiveSteps() const { return std::ranges::min(steps_) > 0; }
  Plane<T> operator[](size_t k) const { return {origins_[k], steps_[k]}; }

 private:
  T* const* origins_;  // also null when the step array was
  std::array<ptrdiff_t, kCount> steps_;
};

// The order of the first three channels in memory. Pixels of other colour models are in the order of their names: Rgb.
enum ChannelOrder { Rgb, Bgr };

// What a three-channel store does to the fourth sample of a four-sample pixel.
enum class Fourth { None, Kept, Filled };

template <class T, size_t kCount, ChannelOrder kOrder = Rgb, Fourth kFourth = Fourth::None>
struct PackedRow {
  using Sample = std::remove_const_t<T>;
  static constexpr PixelLayout kLayout = {kCount, kFourth == Fourth::None ? kCount : 4};
  static constexpr size_t kChannels = kLayout.processedChannels, kStride = kLayout.pixelStride;

  T* samples;
  Sample alpha{};

  Pixel<Sample, kChannels> Get(ptrdiff_t x) const {
    return MakeArray<kChannels>([&](int k) { return kroqw::Load<Sample>(At(x) + Place(k)); });
  }

  void Put(ptrdiff_t x, const Pixel<Sample, kChannels>& pixel) const {
    Repeat<kChannels>([&](int k) { kroqw::Store(At(x) + Place(k), pixel[k]); });
    if constexpr (kFourth == Fourth::Filled) kroqw::Store(At(x) + 3, alpha);
  }

  Pixel<Vec<Sample>, kChannels> Load(ptrdiff_t x) const { return FromMemory(LoadInterleaved<Sample, kStride>(At(x))); }

  void Store(ptrdiff_t x, const Pixel<Vec<Sample>, kChannels>& channels) const { Write(x, ToMemory(channels)); }

  void Stream(ptrdiff_t x, const Pixel<Vec<Sample>, kChannels>& channels) const requires(kFourth != Fourth::Kept) {
    const auto pixels = Interleave(ToMemory(channels));
    Repeat<kStride>([&](int k) { StoreStreaming(At(x) + k * kLanes<Sample>, pixels[k]); });
  }

  PixelPairs<kChannels> LoadPairs(ptrdiff_t x) const {
    const auto pairs = LoadPixelPairs<kStride>(At(x));
    return {FromMemory(pairs.even), FromMemory(pairs.odd)};
  }

  void StorePairs(ptrdiff_t x, const PixelPairs<kChannels>& pairs) const {
    Write(x, WordsOf(PixelPairs<kStride>{ToMemory(pairs.even), ToMemory(pairs.odd)}));
  }

  // kLanes<Sample> pixels: the even ones of `even` and the odd ones of `odd`.
  void StoreAlternately(ptrdiff_t x, Pixel<Vec<Sample>, kChannels> even, Pixel<Vec<Sample>, kChannels> odd) const
      requires(kStride == 3) {
    if constexpr (kOrder == Bgr) std::swap(even[0], even[2]), std::swap(odd[0], odd[2]);
    kroqw::StoreAlternately(At(x), even, odd);
  }

  // Eight 16-bit pixels as pairs in 32-bit lanes. The store saturates.
  void StorePairs(ptrdiff_t x, const Pairs<Pixel<I32x4, kChannels>>& pairs) const requires(sizeof(Sample) == 2) {
    Store(x, MakeArray<kChannels>([&](int k) {
            return Narrow<Sample>(InterleaveLow(pairs.even[k], pairs.odd[k]),
                                  InterleaveHigh(pairs.even[k], pairs.odd[k]));
          }));
  }

 private:
  static constexpr size_t Place(size_t channel) { return kOrder == Bgr && channel < 3 ? 2 - channel : channel; }

  T* At(ptrdiff_t x) const { return samples + x * ptrdiff_t{kStride}; }

  template <Vector V>
  static Pixel<V, kChannels> FromMemory(const Pixel<V, kStride>& stored) {
    return MakeArray<kChannels>([&](int k) { return stored[Place(k)]; });
  }

  template <Vector V>
  Pixel<V, kStride> ToMemory(const Pixel<V, kChannels>& channels) const {
    const V fourth = kFourth == Fourth::Filled ? Splat<V>(alpha) : V{};
    return MakeArray<kStride>([&](size_t k) { return k < kChannels ? channels[Place(k)] : fourth; });
  }

  template <Vector V>
  void Write(ptrdiff_t x, const Pixel<V, kStride>& stored) const {
    if constexpr (kFourth == Fourth::Kept) {
      MergeKeepingFourth<Sample>(At(x), Interleave(stored));
    } else {
      StoreInterleaved(At(x), stored);
    }
  }
};

template <class T, size_t kCount>
struct PlanarRow {
  using Sample = std::remove_const_t<T>;
  static constexpr size_t kChannels = kCount;

  std::array<T*, kChannels> planes;

  Pixel<Sample, kChannels> Get(ptrdiff_t x) const { return Read<Sample>(x); }
  void Put(ptrdiff_t x, const Pixel<Sample, kChannels>& pixel) const { Write(x, pixel); }
  Pixel<Vec<Sample>, kChannels> Load(ptrdiff_t x) const { return Read<Vec<Sample>>(x); }
  void Store(ptrdiff_t x, const Pixel<Vec<Sample>, kChannels>& channels) const { Write(x, channels); }

  void Stream(ptrdiff_t x, const Pixel<Vec<Sample>, kChannels>& channels) const {
    Repeat<kChannels>([&](int k) { StoreStreaming(planes[k] + x, channels[k]); });
  }

  PixelPairs<kChannels> LoadPairs(ptrdiff_t x) const {
    const auto bytes = Load(x);
    return {MakeArray<kChannels>([&](int k) { return EvenBytes(bytes[k]); }),
            MakeArray<kChannels>([&](int k) { return OddBytes(bytes[k]); })};
  }

  void StorePairs(ptrdiff_t x, const PixelPairs<kChannels>& pairs) const {
    Repeat<kChannels>([&](int k) { StoreSamplePairs(planes[k] + x, {pairs.even[k], pairs.odd[k]}); });
  }

 private:
  template <class L>
  Pixel<L, kChannels> Read(ptrdiff_t x) const {
    return MakeArray<kChannels>([&](int k) { return kroqw::Load<L>(planes[k] + x); });
  }

  template <class L>
  void Write(ptrdiff_t x, const Pixel<L, kChannels>& channels) const {
    Repeat<kChannels>([&](int k) { kroqw::Store(planes[k] + x, channels[k]); });
  }
};

// A row whose vector stores all stream.
template <class Row>
struct StreamedRow : Row {
  void Store(ptrdiff_t x, const auto& channels) const { Row::Stream(x, channels); }
};

template <class T, size_t kChannels, ChannelOrder kOrder = Rgb, Fourth kFourth = Fourth::None>
struct Packed : Plane<T> {
  std::remove_const_t<T> alpha{};

  PackedRow<T, kChannels, kOrder, kFourth> Row(ptrdiff_t y) const { return {Plane<T>::Row(y), alpha}; }
};

template <class T, size_t kChannels>
struct Planar : Planes<T, kChannels> {
  using Planes<T, kChannels>::Planes;

  PlanarRow<T, kChannels> Row(ptrdiff_t y) const {
    return {MakeArray<kChannels>([&](int k) { return (*this)[k].Row(y); })};
  }
};

template <class T>
inline Packed<T, 1> C1(T* origin, ptrdiff_t step) {
  return {{origin, step}};
}

template <ChannelOrder kOrder = Rgb, class T>
inline Packed<T, 3, kOrder> C3(T* origin, ptrdiff_t step) {
  return {{origin, step}};
}

// Three channels of four-sample pixels. The fourth is ignored in a source and kept in a destination.
template <ChannelOrder kOrder = Rgb, class T>
inline Packed<T, 3, kOrder, Fourth::Kept> AC4(T* origin, ptrdiff_t step) {
  return {{origin, step}};
}

// Four channels, all processed.
template <ChannelOrder kOrder = Rgb, class T>
inline Packed<T, 4, kOrder> C4(T* origin, ptrdiff_t step) {
  return {{origin, step}};
}

// A destination of three channels and a constant fourth.
template <ChannelOrder kOrder = Rgb, class T>
inline Packed<T, 3, kOrder, Fourth::Filled> C4(T* origin, ptrdiff_t step, std::type_identity_t<T> alphaValue) {
  return {{origin, step}, alphaValue};
}

// `steps` is one step for all planes, or an array of them.
template <class T>
inline Planar<T, 3> P3(T* const* planes, auto steps) {
  return {planes, steps};
}

template <class T>
inline Planar<T, 4> P4(T* const* planes, auto steps) {
  return {planes, steps};
}

}  // namespace kroqw
