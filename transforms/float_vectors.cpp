/*
 * Checks the arguments of operations on runs of floats, then copies the run or adds or subtracts a
 * constant.
 */
#include "transforms/float_vectors.h"

#include <algorithm>

#include "frame/copy_memory.h"

namespace kroqw::transforms {
namespace {

Status Check(const float* src, const float* dst, int32_t count) {
  return !src || !dst ? StatusNullPointer : count < 1 ? StatusBadSize : StatusOk;
}

Status MapChecked(const float* src, float* dst, int32_t count, auto operation) {
  if (const Status error = Check(src, dst, count)) return error;
  MapFloats(src, dst, count, operation);
  return StatusOk;
}

}  // namespace

Status CopyFloats(const float* src, float* dst, int32_t count) {
  if (const Status error = Check(src, dst, count)) return error;
  // 2^29 - 8 floats are 2147483616 bytes, just under the limit of 2147483647.
  constexpr ptrdiff_t kPiece = (1 << 29) - 8;  // its bytes fit a signed 32-bit count
  // The index is wider than 32 bits because the largest count needs a fifth piece, after which k
  // passes 2^31.
  for (ptrdiff_t k = 0; k < count; k += kPiece) {
    CopyMemoryBlock(src + k, dst + k, static_cast<int32_t>(std::min(kPiece, count - k) * sizeof(float)));
  }
  return StatusOk;
}

Status AddConstFloat(const float* src, float constant, float* dst, int32_t count) {
  // Negative zero compares equal to zero and copies too; NaN does not, and goes through the
  // addition.
  if (constant == 0) return CopyFloats(src, dst, count);
  return MapChecked(src, dst, count, [constant](auto v) { return v + constant; });
}

Status SubConstFloat(const float* src, float constant, float* dst, int32_t count) {
  if (constant == 0) return CopyFloats(src, dst, count);
  return MapChecked(src, dst, count, [constant](auto v) { return v - constant; });
}

}  // namespace kroqw::transforms
