/*
 * Reduces float images to one extreme or sum a channel. TakeRow cuts a row into blocks of whole
 * pixels and feeds them to one or more Accumulators, whose lanes each stay with one channel;
 * Result then folds the lanes of a channel together. The operation is a type that supplies a start
 * value and a Combine step. Extremes keep one accumulator for the whole image, while sums take a
 * new one for each row. The index searches make a second pass, over a single row.
 */
#include "frame/primitives/statistics.h"

#include <cfloat>

#include "frame/columns.h"
#include "frame/image.h"
#include "frame/simd/arithmetic.h"

namespace kroqw::primitives {
namespace {

// The order of the operands matters: Min returns its second one when either is NaN, so a NaN in
// the image leaves `soFar` as it was. Maximum relies on the same rule.
struct Minimum {
  static constexpr float kStart = FLT_MAX;
  static auto Combine(auto soFar, auto value) { return Min(value, soFar); }
};

struct Maximum {
  // The lowest finite float; FLT_MIN would be the smallest positive normal one.
  static constexpr float kStart = -FLT_MAX;
  static auto Combine(auto soFar, auto value) { return Max(value, soFar); }
};

struct Sum {
  static constexpr float kStart = 0;
  static auto Combine(auto soFar, auto value) { return soFar + value; }
};

// Running results for a block of whole pixels, each float of a row going to its place in the block.
template <PixelLayout kLayout, class Operation>
class Accumulator {
 public:
  // Three vectors are 12 floats, the shortest run that holds both whole vectors and whole C3
  // pixels. The other layouts get 8 floats: eight pixels of C1, or two of C4 or AC4.
  static constexpr int kVectors = kLayout == kC3 ? 3 : 2;
  static constexpr int kFloats = 4 * kVectors;

  void TakeBlock(const float* block) {
    Repeat<kVectors>([&](int k) { lanes_[k] = Operation::Combine(lanes_[k], Load<F32x4>(block + 4 * k)); });
  }

  float Result(int channel) const {
    float result = Lane(channel);
    // For C3, channel 1 gathers lanes 1, 4, 7 and 10. A float sum is therefore added in another
    // order than from left to right, and may round differently.
    for (int k = channel + kLayout.pixelStride; k < kFloats; k += kLayout.pixelStride)
      result = Operation::Combine(result, Lane(k));
    return result;
  }

  void Report(float* results) const {
    // The fourth channel of AC4 is accumulated with the others but not reported.
    for (int k = 0; k < kLayout.processedChannels; ++k) results[k] = Result(k);
  }

  // Fewer floats than a block.
  void TakeRest(const float* rest, ptrdiff_t count) {
    // Combining with the start value changes nothing, so the padding has no effect on the result.
    auto block = MakeArray<kFloats>([](int) { return Operation::kStart; });
    std::memcpy(block.data(), static_cast<const void*>(rest), count * sizeof(float));
    TakeBlock(block.data());
  }

 private:
  float Lane(int k) const { return lanes_[k / 4][k % 4]; }

  std::array<F32x4, kVectors> lanes_ = MakeArray<kVectors>([](int) { return Splat<F32x4>(Operation::kStart); });
};

template <PixelLayout kLayout, class... Operations>
void TakeRow(const float* row, uint32_t width, Accumulator<kLayout, Operations>&... accumulators) {
  constexpr ptrdiff_t kFloats = Accumulator<kLayout, Sum>::kFloats;
  // Widened before the multiplication, which could overflow 32 bits. Five C3 pixels give 15
  // floats: one block of 12 and a rest of 3, which starts on channel 0 again.
  const ptrdiff_t count = ptrdiff_t{width} * kLayout.pixelStride, whole = WholeBlocks<kFloats>(count);
  for (ptrdiff_t k = 0; k < whole; k += kFloats) (accumulators.TakeBlock(row + k), ...);
  if (whole < count) (accumulators.TakeRest(row + whole, count - whole), ...);
}

// `results` pairs with `Operations` by position, so both must have the same length and order. All
// operations share one pass over the image.
template <PixelLayout kLayout, class... Operations>
void Extremes(Plane<const float> src, uint32_t width, uint32_t height, auto*... results) {
  [&](auto... accumulators) {
    for (uint32_t y = 0; y < height; ++y) TakeRow(src.Row(y), width, accumulators...);
    (accumulators.Report(results), ...);
  }(Accumulator<kLayout, Operations>{}...);
}

// The index of the first of `count` floats, kStride apart, that equals `value`, or `count`.
template <ptrdiff_t kStride>
ptrdiff_t IndexOf(const float* first, ptrdiff_t count, float value) {
  const auto at = [&](ptrdiff_t k) { return Load<float>(first + k * kStride); };
  // The first loop stops at a group of four with a match, and the second finds the place in it.
  // For a match at 6, groups 0 and 4 are tested, then 4, 5 and 6 singly. NaN equals nothing and
  // gives `count`.
  ptrdiff_t k = 0;
  while (k <= count - 4 && !AnyOf(F32x4{at(k), at(k + 1), at(k + 2), at(k + 3)} == value)) k += 4;
  while (k < count && at(k) != value) ++k;
  return k;
}

template <class Operation>
void ExtremeWithIndex(Plane<const float> src, uint32_t width, uint32_t height, float* extreme, int32_t* x, int32_t* y) {
  Accumulator<kC1, Operation> accumulator;
  float best = Operation::kStart;
  uint32_t bestRow = 0;
  for (uint32_t row = 0; row < height; ++row) {
    TakeRow(src.Row(row), width, accumulator);
    // The accumulator runs on across rows, so its result changes only when a row beats all earlier
    // ones, and a tie keeps the earlier row. Row minima of 5, 3 and 3 leave bestRow at 1. Only
    // that row is then searched for the column.
    if (accumulator.Result(0) != best) best = accumulator.Result(0), bestRow = row;
  }
  *extreme = best;
  *x = static_cast<int32_t>(FindFirstEqual32f(src.Row(bestRow), width, best) - src.Row(bestRow));
  *y = static_cast<int32_t>(bestRow);
}

}  // namespace

template <PixelLayout kLayout>
void MinImage32f(const float* src, int32_t srcStep, uint32_t width, uint32_t height, float* min) {
  Extremes<kLayout, Minimum>({src, srcStep}, width, height, min);
}

template <PixelLayout kLayout>
void MaxImage32f(const float* src, int32_t srcStep, uint32_t width, uint32_t height, float* max) {
  Extremes<kLayout, Maximum>({src, srcStep}, width, height, max);
}

template <PixelLayout kLayout>
void MinMaxImage32f(const float* src, int32_t srcStep, uint32_t width, uint32_t height, float* min, float* max) {
  Extremes<kLayout, Minimum, Maximum>({src, srcStep}, width, height, min, max);
}

void MinIndexImage32f_C1(const float* src, int32_t srcStep, uint32_t width, uint32_t height, float* min, int32_t* x,
                         int32_t* y) {
  ExtremeWithIndex<Minimum>({src, srcStep}, width, height, min, x, y);
}

void MaxIndexImage32f_C1(const float* src, int32_t srcStep, uint32_t width, uint32_t height, float* max, int32_t* x,
                         int32_t* y) {
  ExtremeWithIndex<Maximum>({src, srcStep}, width, height, max, x, y);
}

const float* FindFirstEqual32f(const float* row, uint32_t count, float value) {
  return row + IndexOf<1>(row, count, value);
}

template <PixelLayout kLayout>
void FindChannelValue32f(const float* channel, uint32_t count, const float* value, int32_t* index) {
  *index = static_cast<int32_t>(IndexOf<kLayout.pixelStride>(channel, count, *value));
}

template <PixelLayout kLayout>
void SumImage32f(const float* src, int32_t srcStep, uint32_t width, uint32_t height, double* sum) {
  std::fill_n(sum, kLayout.processedChannels, 0.0);
  for (uint32_t y = 0; y < height; ++y) {
    // Starting afresh keeps the float totals small. A float that has reached 16777216 no longer
    // changes when 1 is added.
    Accumulator<kLayout, Sum> row;
    TakeRow(Plane{src, srcStep}.Row(y), width, row);
    for (int k = 0; k < kLayout.processedChannels; ++k) sum[k] += row.Result(k);
  }
}

// The templates are defined here, so other source files can link only to the layouts listed.
template void MinImage32f<kC1>(const float*, int32_t, uint32_t, uint32_t, float*);
template void MinImage32f<kC3>(const float*, int32_t, uint32_t, uint32_t, float*);
template void MinImage32f<kC4>(const float*, int32_t, uint32_t, uint32_t, float*);
template void MinImage32f<kAC4>(const float*, int32_t, uint32_t, uint32_t, float*);
template void MaxImage32f<kC3>(const float*, int32_t, uint32_t, uint32_t, float*);
template void MaxImage32f<kC4>(const float*, int32_t, uint32_t, uint32_t, float*);
template void MaxImage32f<kAC4>(const float*, int32_t, uint32_t, uint32_t, float*);
template void MinMaxImage32f<kC1>(const float*, int32_t, uint32_t, uint32_t, float*, float*);
template void MinMaxImage32f<kC3>(const float*, int32_t, uint32_t, uint32_t, float*, float*);
template void MinMaxImage32f<kC4>(const float*, int32_t, uint32_t, uint32_t, float*, float*);
template void MinMaxImage32f<kAC4>(const float*, int32_t, uint32_t, uint32_t, float*, float*);
template void FindChannelValue32f<kC3>(const float*, uint32_t, const float*, int32_t*);
template void FindChannelValue32f<kC4>(const float*, uint32_t, const float*, int32_t*);
template void SumImage32f<kC3>(const float*, int32_t, uint32_t, uint32_t, double*);
template void SumImage32f<kC4>(const float*, int32_t, uint32_t, uint32_t, double*);
template void SumImage32f<kAC4>(const float*, int32_t, uint32_t, uint32_t, double*);

}  // namespace kroqw::primitives
