// Gamma correction of float images. A row goes through in blocks, so that the powers of a block are taken in one go.
#include <algorithm>
#include <cmath>

#include "frame/simd/arithmetic.h"
#include "kroqw/transforms.h"
#include "transforms/float_vectors.h"
#include "transforms/gamma_curves.h"
#include "transforms/gamma_rows.h"
#include "transforms/power/pow_const.h"

using namespace kroqw;
using namespace kroqw::transforms;

namespace {

constexpr ptrdiff_t kBlockPixels = 128, kBlockSamples = 3 * kBlockPixels;

enum PowerRoutine { ByMathLibrary, ByVectorRoutine };

// Whether a `valueMin` of zero is subtracted and added like any other, which turns negative zeros positive.
enum ZeroMinimum { ZeroApplied, ZeroSkipped };

// The values on the curve of up to kBlockSamples differences, which may be in place. Reads and writes whole vectors.
template <PowerRoutine kPower, class Curve>
[[gnu::noinline]] void ApplyCurve(Curve curve, const float* differences, float* results, int32_t count) {
  if (count < 1) __builtin_unreachable();  // or gcc warns that `powers` may be unset
  alignas(kVectorBytes) float powers[kBlockSamples];
  alignas(kVectorBytes) int32_t isLinear[kBlockSamples];
  // Only linear samples have a smaller base. Their powers are not used, and those of black and below are slow.
  constexpr float kLeastBase = 1.0f / 64;
  for (ptrdiff_t k = 0; k < count; k += kLanes<float>) {
    const CurveInput input = curve.Input(Load<F32x4>(differences + k));
    Store(powers + k, Max(Splat<F32x4>(kLeastBase), input.base));
    Store(isLinear + k, input.isLinear);
  }

  if constexpr (kPower == ByVectorRoutine) {
    PowConstVector(powers, Curve::kExponent, powers, count);
  } else {
    for (ptrdiff_t k = 0; k < count; ++k) {
      if (!isLinear[k]) powers[k] = std::pow(powers[k], Curve::kExponent);
    }
  }

  for (ptrdiff_t k = 0; k < count; k += kLanes<float>) {
    const F32x4 linear = Load<F32x4>(differences + k) * Curve::kSlope;
    Store(results + k, Select(Load<I32x4>(isLinear + k), linear, curve.FromPower(Load<F32x4>(powers + k))));
  }
}

// The first three samples of a pixel. lanes: s0 s1 s2 s2
F32x4 LoadColour(const float* pixel) {
  return Pick<0, 1, 0, 0>(LoadLow<F32x4, 8>(pixel), LoadLow<F32x4, 4>(pixel + 2));
}

void StoreColour(float* pixel, F32x4 colour) {
  StoreLow<8>(pixel, colour);
  Store(pixel + 2, colour[2]);
}

// Asks for the floats that will be written after the powers of a block are taken, and those that will be read next.
// Memory would otherwise stand idle meanwhile. A hint is no access, so it may lie beyond the image.
void PrefetchAround(const float* src, const float* dst, ptrdiff_t count) {
  for (ptrdiff_t k = 0; k < count; k += kCacheLine / sizeof(float)) {
    __builtin_prefetch(dst + k);
    __builtin_prefetch(src + count + k);
  }
}

template <class Curve, PowerRoutine kPower, ZeroMinimum kZero = ZeroApplied>
struct Gamma {
  float valueMin, valueMax;

  float Range() const { return valueMax - valueMin; }

  void Samples(const float* src, float* dst, ptrdiff_t length) const {
    const Curve curve = {Range()};
    const float minimum = valueMin;
    alignas(kVectorBytes) float block[kBlockSamples];
    for (; length > 0; length -= kBlockSamples, src += kBlockSamples, dst += kBlockSamples) {
      const auto count = static_cast<int32_t>(std::min(kBlockSamples, length));
      PrefetchAround(src, dst, count);
      Store(block + WholeBlocks<kLanes<float>>(count - 1), F32x4{});  // the last vector may be short
      if constexpr (kZero == ZeroApplied) {
        MapFloats(src, block, count, [minimum](auto v) { return v - minimum; });
        ApplyCurve<kPower>(curve, block, block, count);
        MapFloats(block, dst, count, [minimum](auto v) { return v + minimum; });
      } else if (minimum == 0 && count % kLanes<float> == 0) {
        ApplyCurve<kPower>(curve, src, dst, count);  // the way below, less two copies
      } else {
        SubConstFloat(src, minimum, block, count);
        ApplyCurve<kPower>(curve, block, block, count);
        AddConstFloat(block, minimum, dst, count);
      }
    }
  }

  void Pixels(const float* src, float* dst, ptrdiff_t width) const {
    const Curve curve = {Range()};
    const float minimum = valueMin;
    // Pixels move as whole vectors, whose last lane falls on the next pixel.
    alignas(kVectorBytes) float block[kBlockSamples + 1];
    for (; width > 0; width -= kBlockPixels, src += 4 * kBlockPixels, dst += 4 * kBlockPixels) {
      const auto pixels = static_cast<int32_t>(std::min(kBlockPixels, width));
      Store(block + WholeBlocks<kLanes<float>>(3 * pixels - 1), F32x4{});
      for (ptrdiff_t x = 0; x < pixels; ++x) Store(block + 3 * x, LoadColour(src + 4 * x) - minimum);
      PrefetchAround(src, dst, 4 * pixels);
      ApplyCurve<kPower>(curve, block, block, 3 * pixels);
      for (ptrdiff_t x = 0; x < pixels; ++x) StoreColour(dst + 4 * x, Load<F32x4>(block + 3 * x) + minimum);
    }
  }
};

using ForwardC3P3 = Gamma<ForwardCurve<float>, ByMathLibrary>;
using ForwardAC4 = Gamma<ForwardCurve<float>, ByVectorRoutine>;
using ForwardAC4InPlace = Gamma<ForwardCurve<double>, ByVectorRoutine>;
using InverseC3 = Gamma<InverseCurve<float>, ByVectorRoutine, ZeroSkipped>;
using InverseAC4 = Gamma<InverseCurve<double>, ByVectorRoutine>;
using InverseP3 = Gamma<InverseCurve<double>, ByVectorRoutine, ZeroSkipped>;

// The range is checked before anything else. NaN passes.
Status CorrectRange(const auto& gamma, const auto& src, const auto& dst, ImageSize size) {
  return gamma.Range() <= 0 ? StatusBadRange : Correct(gamma, src, dst, size);
}

Status CorrectRange(const auto& gamma, const auto& image, ImageSize size) {
  return CorrectRange(gamma, image, image, size);
}

}  // namespace

Status kroiGammaFwd_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize, float valueMin,
                            float valueMax) {
  return CorrectRange(ForwardC3P3{valueMin, valueMax}, C3(src, srcStep), C3(dst, dstStep), roiSize);
}

Status kroiGammaFwd_32f_C3IR(float* srcDst, int srcDstStep, ImageSize roiSize, float valueMin, float valueMax) {
  return CorrectRange(ForwardC3P3{valueMin, valueMax}, C3(srcDst, srcDstStep), roiSize);
}

Status kroiGammaFwd_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize, float valueMin,
                             float valueMax) {
  return CorrectRange(ForwardAC4{valueMin, valueMax}, AC4(src, srcStep), AC4(dst, dstStep), roiSize);
}

Status kroiGammaFwd_32f_AC4IR(float* srcDst, int srcDstStep, ImageSize roiSize, float valueMin, float valueMax) {
  return CorrectRange(ForwardAC4InPlace{valueMin, valueMax}, AC4(srcDst, srcDstStep), roiSize);
}

Status kroiGammaFwd_32f_P3R(const float* const src[3], int srcStep, float* const dst[3], int dstStep, ImageSize roiSize,
                            float valueMin, float valueMax) {
  return CorrectRange(ForwardC3P3{valueMin, valueMax}, P3(src, srcStep), P3(dst, dstStep), roiSize);
}

Status kroiGammaFwd_32f_IP3R(float* const srcDst[3], int srcDstStep, ImageSize roiSize, float valueMin,
                             float valueMax) {
  return CorrectRange(ForwardC3P3{valueMin, valueMax}, P3(srcDst, srcDstStep), roiSize);
}

Status kroiGammaInv_32f_C3R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize, float valueMin,
                            float valueMax) {
  return CorrectRange(InverseC3{valueMin, valueMax}, C3(src, srcStep), C3(dst, dstStep), roiSize);
}

Status kroiGammaInv_32f_C3IR(float* srcDst, int srcDstStep, ImageSize roiSize, float valueMin, float valueMax) {
  return CorrectRange(InverseC3{valueMin, valueMax}, C3(srcDst, srcDstStep), roiSize);
}

Status kroiGammaInv_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep, ImageSize roiSize, float valueMin,
                             float valueMax) {
  return CorrectRange(InverseAC4{valueMin, valueMax}, AC4(src, srcStep), AC4(dst, dstStep), roiSize);
}

Status kroiGammaInv_32f_AC4IR(float* srcDst, int srcDstStep, ImageSize roiSize, float valueMin, float valueMax) {
  return CorrectRange(InverseAC4{valueMin, valueMax}, AC4(srcDst, srcDstStep), roiSize);
}

Status kroiGammaInv_32f_P3R(const float* const src[3], int srcStep, float* const dst[3], int dstStep, ImageSize roiSize,
                            float valueMin, float valueMax) {
  return CorrectRange(InverseP3{valueMin, valueMax}, P3(src, srcStep), P3(dst, dstStep), roiSize);
}

Status kroiGammaInv_32f_IP3R(float* const srcDst[3], int srcDstStep, ImageSize roiSize, float valueMin,
                             float valueMax) {
  return CorrectRange(InverseP3{valueMin, valueMax}, P3(srcDst, srcDstStep), roiSize);
}
