// Rows of a source and a destination that share memory, for the operations that give this a meaning.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kroqw {

// Whether `address` is one of the `bytes` bytes from `row` on, other than the first.
inline bool StartsInside(const void* address, const void* row, ptrdiff_t bytes) {
  const uintptr_t distance = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(row);
  return distance > 0 && distance < static_cast<uintptr_t>(bytes);
}

}  // namespace kroqw
