// Error diffusion: Floyd-Steinberg, Jarvis-Judice-Ninke and Stucki.
//
// A pixel gathers the weighted errors of the neighbours before it. The order of each sum is part of the result.
#pragma once

#include "dither/noise.h"
#include "dither/quantiser.h"
#include "dither/request.h"
#include "dither/samples.h"
#include "dither/wavefront.h"

namespace kroqw::dither {

enum SumOrder { LeftLast, LeftFirst };

// In sixteenths, which scale without rounding, so that the sum need not be scaled afterwards.
template <SumOrder kOrder>
struct FloydSteinbergWeights {
  static constexpr int kReach = 1;

  F32x4 Gather(auto errorAt) const {
    const F32x4 left = 0x7p-4f * errorAt(0, -1);
    const F32x4 aboveLeft = 0x1p-4f * errorAt(1, -1);
    const F32x4 above = 0x5p-4f * errorAt(1, 0);
    const F32x4 aboveRight = 0x3p-4f * errorAt(1, 1);
    return kOrder == LeftLast ? ((aboveRight + aboveLeft) + above) + left : ((above + left) + aboveRight) + aboveLeft;
  }
};

// A neighbour's weight depends only on its distance in lines plus columns. At distance 4 it is 1.
struct ErrorDiffusionWeights {
  static constexpr int kReach = 2;

  float atDistance[3];  // 1, 2 and 3
  float scale;

  F32x4 Gather(auto errorAt) const {
    const auto term = [&](int up, int dx) {
      const int distance = up + (dx < 0 ? -dx : dx);
      return distance == 4 ? errorAt(up, dx) : atDistance[distance - 1] * errorAt(up, dx);
    };
    const auto column = [&](int dx) {
      const F32x4 above = term(1, dx) + term(2, dx);
      return dx < 0 ? term(0, dx) + above : above;
    };
    return ((((column(-2) + column(0)) + (column(-1) + column(1))) + term(2, 2)) + term(1, 2)) * scale;
  }
};

inline constexpr ErrorDiffusionWeights kJarvisJudiceNinkeWeights = {{7, 5, 3}, 1 / 48.f};
inline constexpr ErrorDiffusionWeights kStuckiWeights = {{8, 4, 2}, 1 / 42.f};

// The kernel of a wavefront whose cells hold values of type Value, int32_t or float. With kNumbered, the codes are the
// numbers of the levels, which holds for some conversions at all the levels of a byte, and the writes saturate them.
// Without noise they need no masks: a value below black has no level above 0, and one from white on none below white.
template <class Weights, class Value, bool kNumbered = false, bool kNoisy = true>
struct DiffusionKernel {
  using Error = float;
  static constexpr int kReach = Weights::kReach;

  Weights weights;
  LevelQuantiser quantiser;
  float black, white;  // a value below the one or from the other on is clipped, and its error dropped
  OutputConversion output;

  // No sum of errors lifts this to black.
  int32_t Outside() const { return As<int32_t>(static_cast<Value>(-4 * white)); }

  // Whether black <= value < white, in two integer operations. The bits of positive floats, read as unsigned, are in
  // the order of the floats, and those of negative ones and of NaN lie beyond white's; SSE2 compares signed, so both
  // sides are offset by 2^31. A value of -0 counts as below a black of 0, which only turns an error of -0 into 0.
  I32x4 IsBetween(F32x4 value) const {
    constexpr uint32_t kSignBit = 0x80000000;
    const uint32_t from = As<uint32_t>(black), span = As<uint32_t>(white) - from;
    return As<I32x4>(As<U32x4>(value) + (kSignBit - from)) < Splat<I32x4>(static_cast<int32_t>(kSignBit + span));
  }

  Outcome<float> operator()(auto errorAt, I32x4 sample, F32x4 threshold) const {
    const F32x4 value = weights.Gather(errorAt) + (std::is_integral_v<Value> ? ToFloat(sample) : As<F32x4>(sample));
    const auto where = [](I32x4 mask, F32x4 v) { return mask & As<I32x4>(v); };
    if constexpr (kNumbered) {
      // The level quantiser in parts. Float values far beyond white, where the number would overflow, are white
      // anyway, and NaN stays NaN, which is black. Integer values stay within a step of the range.
      const bool isClamped = !kNoisy && !std::is_integral_v<Value>;
      const I32x4 number = Truncate((isClamped ? Min(Splat<F32x4>(2 * white), value) : value) * quantiser.levelScale);
      const F32x4 below = ToFloat(number) * quantiser.levelStep;
      const F32x4 remainder = value - below;
      const I32x4 goesUp = threshold < remainder;
      if constexpr (!kNoisy) {
        // Both errors, and the mask of those kept, are ready by the time the comparison picks one, so that the path
        // from one error to the next ends with the choice. Whole steps leave the remainder exact, and so the error too.
        const F32x4 errorUp =
            std::is_integral_v<Value> ? remainder - quantiser.levelStep : value - (below + quantiser.levelStep);
        const I32x4 isBetween = IsBetween(value);
        return {number - goesUp, As<F32x4>(Select(goesUp, where(isBetween, errorUp), where(isBetween, remainder)))};
      }
      const F32x4 up = Select(goesUp, Splat<F32x4>(quantiser.levelStep), F32x4{});
      // Whole steps leave the remainder exact, and so the error too.
      const F32x4 error = std::is_integral_v<Value> ? remainder - up : value - (below + up);
      // NaN fails both tests, and so is black.
      const I32x4 isWhite = value >= white, isBetween = (value >= black) ^ isWhite;
      const I32x4 code = (isBetween & (number - goesUp)) | As<I32x4>(As<U32x4>(isWhite) >> 24);  // 255
      return {code, As<F32x4>(where(isBetween, error))};
    } else {
      const F32x4 level = quantiser.Level(value, threshold);
      // NaN fails both tests, and so is black.
      const I32x4 isWhite = value >= white, isBetween = (value >= black) ^ isWhite;
      // Noise can take a level past white.
      const F32x4 shown =
          As<F32x4>(where(isBetween, Min(level, Splat<F32x4>(white))) | where(isWhite, Splat<F32x4>(white)));
      return {Truncate(shown * output.scale + output.bias), As<F32x4>(where(isBetween, value - level))};
    }
  }
};

// Whether a kernel may take its codes to be the numbers of its levels: at all 256 levels of a byte, for integer
// samples, whose steps are whole, and for float samples where the codes round. A test shows it for every level in every
// mode.
template <class Src, class Dst>
inline constexpr bool CodesAreLevelNumbers(int maxLevel, const OutputConversion& output) {
  return sizeof(Dst) == 1 && maxLevel == kMaxCode<uint8_t> && (std::is_integral_v<Src> || output.bias != 0);
}

// Samples go to and from their cells one by one, which serves every layout and touches no other channel. Runs of one
// channel alone move a vector at a time.
template <class T>
void ReadValues(const uint8_t* from, ptrdiff_t stride, ptrdiff_t count, Cells<int32_t> values) {
  using Bits = std::conditional_t<std::is_integral_v<T>, T, int32_t>;
  const auto one = [&](ptrdiff_t k, ptrdiff_t cell) {
    values.first[cell] = Load<Bits>(from + k * stride) + kZeroLevel<T>;
  };
  if (!values.FollowOneAnother()) {
#pragma GCC unroll 8
    for (ptrdiff_t k = 0; k < count; ++k) one(k, k * kBandLines);
  } else if (stride == sizeof(T)) {
    constexpr int kQuads = std::is_integral_v<T> ? kLanes<T> / 4 : 1;
    ForEachColumn<4 * kQuads>(
        0, count,
        [&](ptrdiff_t k) {
          const auto samples = Load<Vec<std::make_unsigned_t<Bits>>>(from + k * sizeof(T));
          Repeat<kQuads>(
              [&](auto quad) { Store(&values[k + 4 * quad], As<I32x4>(Quad<quad>(samples ^ kZeroLevel<T>))); });
        },
        [&](ptrdiff_t k) { one(k, k); });
  } else {
#pragma GCC unroll 8
    for (ptrdiff_t k = 0; k < count; ++k) one(k, k);
  }
}

// Only codes that may leave the range of T need kSaturates, which costs a scalar write a fifth of its time.
template <class T, bool kSaturates>
void WriteCodes(uint8_t* to, ptrdiff_t stride, ptrdiff_t count, Cells<const int32_t> codes) {
  const auto one = [&](ptrdiff_t k, ptrdiff_t cell) {
    const int32_t code = codes.first[cell] - kZeroLevel<T>;
    Store(to + k * stride, kSaturates ? Saturate<T>(code) : static_cast<T>(code));
  };
  if (!codes.FollowOneAnother()) {
#pragma GCC unroll 8
    for (ptrdiff_t k = 0; k < count; ++k) one(k, k * kBandLines);
  } else if (stride == sizeof(T)) {
    ForEachColumn<kSampleBlock>(
        0, count,
        [&](ptrdiff_t k) {
          StoreCodes(reinterpret_cast<T*>(to) + k,
                     MakeArray<4>([&](int quad) { return Load<I32x4>(&codes[k + 4 * quad]); }), false);
        },
        [&](ptrdiff_t k) { one(k, k); });
  } else {
#pragma GCC unroll 8
    for (ptrdiff_t k = 0; k < count; ++k) one(k, k);
  }
}

// The channels of a region as the lines of one wavefront. They lie one below the other, as it were, so that errors run
// on from the last rows of one into the next. The sample types are not part of this type, so that all pairs share code.
class ChannelLines {
 public:
  struct Line {
    const uint8_t* src;
    uint8_t* dst;
    ptrdiff_t y;
  };

  // `noise` may be null. The codes of the kernel may leave the range of Dst if `saturates`.
  template <class Src, class Dst>
  ChannelLines(const Request<Src, Dst>& request, const ReduceBitsNoiseTables* noise, bool saturates)
      : src_{reinterpret_cast<const uint8_t*>(request.src.origin), request.src.step},
        dst_{reinterpret_cast<uint8_t*>(request.dst.origin), request.dst.step},
        srcBytes_(sizeof(Src)),
        dstBytes_(sizeof(Dst)),
        height_(request.size.height),
        layout_(request.layout),
        read_(ReadValues<Src>),
        write_(saturates ? WriteCodes<Dst, true> : WriteCodes<Dst, false>),
        noise_(noise) {}

  ptrdiff_t Count() const { return height_ * layout_.processedChannels; }

  Line At(ptrdiff_t index) const {
    const ptrdiff_t channel = index / height_, y = index % height_;
    return {src_.Row(y) + channel * srcBytes_, dst_.Row(y) + channel * dstBytes_, y};
  }

  bool TakesRuns() const { return layout_.pixelStride == 1; }

  void Read(const Line& line, ptrdiff_t x, ptrdiff_t count, Cells<int32_t> values, Cells<float> thresholds) const {
    const ptrdiff_t stride = layout_.pixelStride * srcBytes_;
    read_(line.src + x * stride, stride, count, values);
    Prefetch(line.src + (x + count) * stride, stride);
    if (noise_) noise_->Run(x, line.y, count, thresholds);
  }

  void Write(const Line& line, ptrdiff_t x, ptrdiff_t count, Cells<const int32_t> codes) const {
    const ptrdiff_t stride = layout_.pixelStride * dstBytes_;
    write_(line.dst + x * stride, stride, count, codes);
    Prefetch(line.dst + (x + count) * stride, stride);
  }

 private:
  // The next strip of a line. The lines of a band lie far apart, too many for the processor to foresee them all.
  static void Prefetch(const uint8_t* from, ptrdiff_t stride) {
    constexpr int kCacheLine = 64;
    for (ptrdiff_t k = 0; k < kStripSteps * stride; k += kCacheLine) _mm_prefetch(from + k, _MM_HINT_T0);
  }

  Plane<const uint8_t> src_;
  Plane<uint8_t> dst_;
  ptrdiff_t srcBytes_, dstBytes_, height_;
  Layout layout_;
  decltype(&ReadValues<uint8_t>) read_;
  decltype(&WriteCodes<uint8_t, false>) write_;
  const ReduceBitsNoiseTables* noise_;
};

template <class Src, class Dst, class Weights>
void Diffuse(const Request<Src, Dst>& request, Weights weights, float black, OutputConversion output) {
  const auto quantiser = LevelQuantiser::For<Src>(request.maxLevel);
  const int width = request.size.width, noiseLevel = request.noiseLevel;

  ReduceBitsNoiseTables* noise = nullptr;
  if (noiseLevel > 0) {
    noise = &request.buffer.Noise();
    const float percent = kHundredth * quantiser.levelStep;
    noise->Build(ToFloat(50 - noiseLevel) * percent, ToFloat(50 + noiseLevel) * percent, width);
  }

  const auto run = [&](auto numbered, auto noisy) {
    const DiffusionKernel<Weights, Wide<Src>, numbered, noisy> kernel = {weights, quantiser, black, kWhite<Src>,
                                                                         output};
    RunWavefront(kernel, quantiser.HalfStep(), ChannelLines(request, noise, numbered), width,
                 request.buffer.template ErrorRows<float>(noiseLevel));
  };
  if (CodesAreLevelNumbers<Src, Dst>(request.maxLevel, output)) {
    return noise ? run(std::true_type{}, std::true_type{}) : run(std::true_type{}, std::false_type{});
  }
  run(std::false_type{}, std::true_type{});
}

template <class Src, class Dst>
void ReduceBitsFloydSteinberg(const Request<Src, Dst>& request) {
  // The pairs that round also sum in another order.
  constexpr SumOrder kOrder = kCanRound<Src, Dst> ? LeftFirst : LeftLast;
  constexpr float kBlack = std::is_integral_v<Src> ? 0 : std::numeric_limits<float>::epsilon();
  Diffuse(request, FloydSteinbergWeights<kOrder>{}, kBlack, kRounding<Src, Dst>);
}

template <class Src, class Dst>
void ReduceBitsJarvisStucki(const Request<Src, Dst>& request, const ErrorDiffusionWeights& weights) {
  Diffuse(request, weights, 0, kTruncating<Src, Dst>);
}

}  // namespace kroqw::dither
