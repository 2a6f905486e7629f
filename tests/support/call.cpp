/*
 * Hands out the arguments of a call one by one and keeps count of the pointers among them. Rewind
 * puts the walk back to the first source plane; NextPlane and NextPlaneArray then advance through
 * the source and on to the destination, and IsNulled tells when a pointer's turn to be null has
 * come. Choose and ChooseFloat draw on the fuzzer's bytes, and fall back to the typical value when
 * none are left.
 */
#include "tests/support/call.h"

#include <bit>

namespace kroqw::testing {
namespace {

// Exports without steps take rows that follow each other, leftover columns included.
Placement Allowed(const Export& row, ImageSize size, Placement placement) {
  if (!row.takesSteps) return {.flush = placement.flush, .offset = placement.offset, .pitchWidth = size.width};
  if (row.checksSteps) {
    placement.upward = false;
    // At least 1, so that a width of 0 still gets a pitch of one pixel.
    placement.pitchWidth = std::max({placement.pitchWidth, size.width, 1});
  }
  return placement;
}

}  // namespace

// The images are built from `size`, which therefore has to stay declared before them.
Call::Call(const Export& exported, ImageSize roiSize, Placement srcPlacement, Placement dstPlacement)
    : row(exported),
      size(roiSize),
      src(row.src, row.Converted(size), Allowed(row, size, srcPlacement)),
      dst(row.dst, row.Converted(size), Allowed(row, size, dstPlacement)) {}

Status Call::Run() {
  // Rows that build their arguments by hand do not pass through Invoke and its own Rewind.
  Rewind();
  return row.invoke(*this);
}

void Call::Rewind() {
  side_ = &src;
  plane_ = 0;
  pointers.count = 0;
}

// With nulled = 1 the second pointer tested becomes null; -1 matches none. A 17th pointer would
// make at() throw.
bool Call::IsNulled(bool beforeSize) {
  pointers.testedBeforeSize.at(pointers.count) = beforeSize;
  return pointers.count++ == pointers.nulled;
}

void* Call::NextPlane() {
  if (plane_ == side_->PlaneCount()) side_ = &dst, plane_ = 0;
  stepIsDue_ = true;
  return Tested(Origin(plane_++), row.checks.order != SizeFirst);
}

// The planes are counted before the array that holds them, so three source planes take turns 0 to
// 2 and their array turn 3. Under PlanesLast the array is recorded as tested before the size, and
// its planes as tested after it.
void* Call::NextPlaneArray() {
  if (plane_ == side_->PlaneCount()) side_ = &dst, plane_ = 0;
  stepIsDue_ = true;
  auto& planes = planeArrays_[side_ == &dst];
  for (; plane_ < side_->PlaneCount(); ++plane_) {
    planes[plane_] = Tested(Origin(plane_), row.checks.order == PointersFirst);
  }
  return Tested(planes.data(), row.checks.order != SizeFirst);
}

uint32_t Call::TakeChoice() {
  uint32_t bits = 0;
  for (int k = 0; k < 4 && !choices.empty(); ++k) {
    bits |= uint32_t{choices.front()} << 8 * k;
    choices = choices.subspan(1);
  }
  return bits;
}

int Call::Choose(int typical, int low, int high) {
  // The range is computed in 64 bits, as high - low + 1 may not fit an int. From 2 to 256, bits of
  // 300 give 2 + 300 % 255 = 47.
  return choices.empty() ? typical : static_cast<int>(low + TakeChoice() % (high - int64_t{low} + 1));
}

float Call::ChooseFloat(float typical) { return choices.empty() ? typical : std::bit_cast<float>(TakeChoice()); }

uint8_t* Call::WorkBuffer(size_t bytes) {
  if (bytes != workBuffer_.size()) {
    workBuffer_ = GuardedBuffer(bytes);
    Random(reinterpret_cast<uintptr_t>(dst.Row(0))).Fill(workBuffer_.Bytes());
  }
  return workBuffer_.data();
}

}  // namespace kroqw::testing
