// The common ways (see walk.h) between rows and a kernel's lanes.
#pragma once

#include <algorithm>
#include <tuple>

#include "frame/simd/batch.h"
#include "frame/simd/wide.h"
#include "frame/walk.h"

namespace kroqw {

namespace wide_lanes {

// Part kPart of an argument: of a vector of samples, of an array of them (columns one after another), or of parts
// widened already. Each part is made where the kernel takes it, which keeps fewer vectors live.
template <class W, Saturation kHow, int kPart>
inline auto Part(Vector auto samples) {
  return PartOf<W, kHow, kPart>(samples);
}

template <class W, Saturation kHow, int kPart, Vector V, size_t kCount>
inline auto Part(const std::array<V, kCount>& vectors) {
  return PartOf<W, kHow, kPart % kPartsOf<W, V>>(vectors[kPart / kPartsOf<W, V>]);
}

template <class W, class Argument>
inline constexpr int kPartCount = kPartsOf<W, Argument>;

template <class W, Vector V, size_t kCount>
inline constexpr int kPartCount<W, std::array<V, kCount>> = static_cast<int>(kCount) * kPartsOf<W, V>;

// Parts kBatch kGroup to kBatch kGroup + kBatch - 1, as one vector or as a Batch.
template <class W, Saturation kHow, int kBatch, int kGroup>
inline auto Group(const auto& argument) {
  if constexpr (kBatch == 1) {
    return Part<W, kHow, kGroup>(argument);
  } else {
    return Batch(MakeArray<kBatch>([&](auto k) { return Part<W, kHow, kBatch * kGroup + k>(argument); }));
  }
}

}  // namespace wide_lanes

// The one way into wide lanes and back. Calls `kernel` on the parts (see simd/wide.h) of its arguments in lanes of
// type W, kBatch parts a call, and joins its results into vectors of samples of type T as kHow says. The kernel takes
// one argument for each of `arguments` and returns an array of results; several parts reach it as a Batch, whose
// independent chains hide each other's latency. Each vector of T that the results fill goes to take(v, results) as soon
// as it is joined, v counting from 0, which keeps fewer vectors live. What `take` returns comes back in an array.
template <class T, Saturation kHow, class W = Wide<T>, int kBatch = 1>
inline auto ThroughWideLanesInto(const auto& take, const auto& kernel, const auto&... arguments) {
  constexpr int kParts = std::max({wide_lanes::kPartCount<W, std::decay_t<decltype(arguments)>>...});
  static_assert(((wide_lanes::kPartCount<W, std::decay_t<decltype(arguments)>> == kParts) && ...));
  const auto call = [&](auto g) { return kernel(wide_lanes::Group<W, kHow, kBatch, g>(arguments)...); };
  using Result = decltype(call(std::integral_constant<int, 0>{}));
  constexpr size_t kResults = std::tuple_size_v<Result>;
  const auto forEachVector = [&](auto count, const auto& vector) {
    const auto each = [&](auto v) { return take(v, vector(v)); };
    if constexpr (std::is_void_v<decltype(each(std::integral_constant<int, 0>{}))>) {
      Repeat<count>(each);
    } else {
      return MakeArray<count>(each);
    }
  };

  if constexpr (kBatch == 1) {
    constexpr size_t kEach = sizeof(LaneOf<typename Result::value_type>) / sizeof(T);
    return forEachVector(std::integral_constant<size_t, kParts / kEach>{}, [&](auto v) {
      const auto results = MakeArray<kEach>([&](auto p) { return call(std::integral_constant<int, kEach * v + p>{}); });
      return MakeArray<kResults>(
          [&](int k) { return Joined<T, kHow>(MakeArray<kEach>([&](int p) { return results[p][k]; })); });
    });
  } else {
    const auto results = MakeArray<kParts / kBatch>(call);
    constexpr size_t kEach = sizeof(LaneOf<decltype(results[0][0].parts[0])>) / sizeof(T);
    return forEachVector(std::integral_constant<size_t, kParts / kEach>{}, [&](auto v) {
      return MakeArray<kResults>([&](int k) {
        return Joined<T, kHow>(MakeArray<kEach>([&](auto p) {
          constexpr int kPart = kEach * v + p;
          return results[kPart / kBatch][k].parts[kPart % kBatch];
        }));
      });
    });
  }
}

// The array of the vectors of results.
template <class T, Saturation kHow, class W = Wide<T>, int kBatch = 1>
inline auto ThroughWideLanes(const auto& kernel, const auto&... arguments) {
  return ThroughWideLanesInto<T, kHow, W, kBatch>([](auto, const auto& results) { return results; }, kernel,
                                                  arguments...);
}

// The same for a kernel of pixels, on the channels of `pixel`.
template <class T, Saturation kHow, class W = Wide<T>, int kBatch = 1>
inline auto PixelThroughWideLanes(const auto& kernel, const auto& pixel, const auto& take) {
  const auto ofChannels = [&](const auto&... channels) { return kernel(std::array{channels...}); };
  return std::apply([&](const auto&... k) { return ThroughWideLanesInto<T, kHow, W, kBatch>(take, ofChannels, k...); },
                    pixel);
}

template <class T, Saturation kHow, class W = Wide<T>, int kBatch = 1>
inline auto PixelThroughWideLanes(const auto& kernel, const auto& pixel) {
  return PixelThroughWideLanes<T, kHow, W, kBatch>(kernel, pixel, [](auto, const auto& results) { return results; });
}

// One vector step through wide lanes: loads the vectors of samples at x, x + kLanes<In>, ... that kParts parts of W
// hold, and stores the results likewise.
template <class W, Saturation kHow, int kParts, int kBatch = 1, class SrcRow, class DstRow>
inline void StepThroughWideLanes(const SrcRow& from, const DstRow& to, ptrdiff_t x, const auto& kernel) {
  using In = typename SrcRow::Sample;
  using Out = typename DstRow::Sample;
  constexpr int kLoads = kParts * sizeof(In) / sizeof(W);
  const auto pixels = MakeArray<kLoads>([&](int k) { return from.Load(x + k * kLanes<In>); });
  const auto channels =
      MakeArray<SrcRow::kChannels>([&](int c) { return MakeArray<kLoads>([&](int k) { return pixels[k][c]; }); });
  PixelThroughWideLanes<Out, kHow, W, kBatch>(
      kernel, channels, [&](int k, const auto& results) { to.Store(x + k * kLanes<Out>, results); });
}

// Samples as they are stored: Pixel<Sample> or Pixel<Vec<Sample>>, in and out.
struct AsStored {
  template <class SrcRow, class DstRow>
  static constexpr int kPixels = kLanes<typename SrcRow::Sample>;

  static void VectorStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    to.Store(x, kernel(from.Load(x)));
  }
  static void ScalarStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    to.Put(x, kernel(from.Get(x)));
  }
};

// Bytes as Pixel<int32_t> or Pixel<I16x8>. The results are saturated.
struct BytesInWords {
  template <class SrcRow, class DstRow>
  static constexpr int kPixels = kPairBlock;

  static void VectorStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    const auto [even, odd] = from.LoadPairs(x);
    to.StorePairs(x, {kernel(even), kernel(odd)});
  }
  static void ScalarStep(const auto& from, const auto& to, ptrdiff_t x, const auto& kernel) {
    to.Put(x, Saturated<uint8_t>(kernel(Widened(from.Get(x)))));
  }
};

// 8-bit or 16-bit samples as Pixel<int32_t> or Pixel<I32x4>. The results are saturated.
struct InWideLanes : AsStored {
  template <class DstRow>
  static void VectorStep(const auto& from, const DstRow& to, ptrdiff_t x, const auto& kernel) {
    using Sample = typename DstRow::Sample;
    if constexpr (sizeof(Sample) == 1) {
      BytesInWords::VectorStep(from, to, x, [&](const auto& words) {
        return PixelThroughWideLanes<int16_t, Saturation::ToType>(kernel, AllAs<U16x8>(words))[0];
      });
    } else {
      StepThroughWideLanes<int32_t, Saturation::ToType, 2>(from, to, x, kernel);
    }
  }

  template <class DstRow>
  static void ScalarStep(const auto& from, const DstRow& to, ptrdiff_t x, const auto& kernel) {
    to.Put(x, Saturated<typename DstRow::Sample>(kernel(Widened(from.Get(x)))));
  }
};

// Between pixels and planes whose samples are twice as wide, either way: from 8 bits to 16 and from 16 to 32, or from
// 16 bits to 8, saturated, and from 32 bits to their low 16. The kernel computes in the wider type.
struct Resizing {
  template <class SrcRow, class DstRow>
  using Wider = std::conditional_t<sizeof(typename SrcRow::Sample) < sizeof(typename DstRow::Sample),
                                   typename DstRow::Sample, typename SrcRow::Sample>;

  template <class SrcRow, class DstRow>
  static constexpr int kPixels = 2 * kLanes<Wider<SrcRow, DstRow>>;

  template <class SrcRow, class DstRow>
  static constexpr Saturation kSaturation = sizeof(typename SrcRow::Sample) == 4 && sizeof(typename DstRow::Sample) == 2
                                                ? Saturation::None
                                                : Saturation::ToType;

  template <class SrcRow, class DstRow>
  static void VectorStep(const SrcRow& from, const DstRow& to, ptrdiff_t x, const auto& kernel) {
    StepThroughWideLanes<Wider<SrcRow, DstRow>, kSaturation<SrcRow, DstRow>, 2>(from, to, x, kernel);
  }

  template <class SrcRow, class DstRow>
  static void ScalarStep(const SrcRow& from, const DstRow& to, ptrdiff_t x, const auto& kernel) {
    const auto pixel = from.Get(x);
    const auto results = kernel(MakeArray<3>([&](int k) -> Wider<SrcRow, DstRow> { return pixel[k]; }));
    to.Put(x, MakeArray<3>(
                  [&](int k) { return Joined<typename DstRow::Sample, kSaturation<SrcRow, DstRow>>(results[k]); }));
  }
};

}  // namespace kroqw
