// One call of an export: guarded images of exactly the bytes that it may touch, and the means to pass them.
#pragma once

#include <array>
#include <span>
#include <tuple>
#include <type_traits>

#include "tests/support/export.h"
#include "tests/support/image.h"

namespace kroqw::testing {

class Call {
 public:
  Call(const Export& exported, ImageSize roiSize, Placement srcPlacement = {}, Placement dstPlacement = {});
  Call(std::string_view label, ImageSize roiSize) : Call(Find(label), roiSize) {}

  const Export& row;
  ImageSize size;  // what is passed, so a test may change it
  Image src, dst;

  // The image that the export reads.
  Image& Input() { return row.InPlace() ? dst : src; }

  // Calls the export with the further arguments of its row.
  Status Run();

  // Calls `function` with the images and the size, as far as its parameters take them, then with `alphaValue` if it
  // takes one, then with `further`. A further argument may be a function of this call that makes the argument.
  template <class... Parameters, class... Further>
  Status Invoke(Status (*function)(Parameters...), const Further&... further) {
    Rewind();
    return [&]<size_t... k>(std::index_sequence<k...>) {
      // Braces keep the order of evaluation.
      const std::tuple<Parameters...> arguments{Next<std::tuple_element_t<k, std::tuple<Parameters...>>>()...,
                                                Made(further)...};
      return std::apply(function, arguments);
    }
    (std::make_index_sequence<sizeof...(Parameters) - sizeof...(Further)>{});
  }

  // For rows that make arguments themselves.

  // A pointer that the export must test, and that the tests of bad arguments replace with null in their turn.
  template <class T>
  T* Tested(T* pointer, bool beforeSize = true) {
    return IsNulled(beforeSize) ? nullptr : pointer;
  }
  // `typical` in tests and benchmark; any value from `low` to `high` under the fuzzer.
  int Choose(int typical, int low, int high);
  // `typical` in tests and benchmark; any bits under the fuzzer.
  float ChooseFloat(float typical);
  // A guarded work buffer with arbitrary contents, which lasts until another size is asked for.
  uint8_t* WorkBuffer(size_t bytes);

  // For the tests of bad arguments: the pointers that the last call passed, and which of them to make null.
  struct Pointers {
    int count = 0;
    std::array<bool, 16> testedBeforeSize;
    int nulled = -1;
  } pointers;

  // For the test of use in place: the destination is passed for the source too.
  bool readsDestination = false;

  // For the fuzzer: the bytes that Choose and ChooseFloat use up.
  std::span<const uint8_t> choices;

  static constexpr int kAlphaValue = 0x7b;

 private:
  void Rewind();
  bool IsNulled(bool beforeSize);
  uint32_t TakeChoice();

  // Each takes the next plane or planes, going on from the source to the destination.
  void* NextPlane();
  void* NextPlaneArray();
  void* Origin(int plane) const { return (readsDestination ? dst : *side_).Row(0, plane); }
  int64_t StepOf(int plane) const { return side_->Step(plane) / side_->format().stepUnit; }

  template <class Step>
  const Step* StepArray(std::array<std::array<Step, 4>, 2>& storage) {
    auto& steps = storage[side_ == &dst];
    for (int k = 0; k < side_->PlaneCount(); ++k) steps[k] = static_cast<Step>(StepOf(k));
    return Tested(steps.data(), row.checks.order != SizeFirst);
  }

  template <class P>
  P Next() {
    const bool stepIsDue = std::exchange(stepIsDue_, false);
    if constexpr (std::is_same_v<P, ImageSize> || std::is_same_v<P, ImageSizeL>) {
      return {size.width, size.height};
    } else if constexpr (std::is_pointer_v<std::remove_pointer_t<P>>) {
      return static_cast<P>(NextPlaneArray());
    } else if constexpr (std::is_same_v<P, const int32_t*>) {
      return StepArray(steps32_);
    } else if constexpr (std::is_same_v<P, const int64_t*>) {
      return StepArray(steps64_);
    } else if constexpr (std::is_pointer_v<P>) {
      return static_cast<P>(NextPlane());
    } else {
      return static_cast<P>(stepIsDue ? StepOf(plane_ - 1) : kAlphaValue);
    }
  }

  template <class T>
  auto Made(const T& argument) {
    if constexpr (std::is_invocable_v<T, Call&>) {
      return argument(*this);
    } else {
      return argument;
    }
  }

  Image* side_ = nullptr;
  int plane_ = 0;
  bool stepIsDue_ = false;
  std::array<std::array<void*, 4>, 2> planeArrays_;
  std::array<std::array<int32_t, 4>, 2> steps32_;
  std::array<std::array<int64_t, 4>, 2> steps64_;
  GuardedBuffer workBuffer_;
};

// A row of the catalogue for an export that Call::Invoke can call. For any other, write Export{name, src, dst, invoke}.
template <class... Parameters, class... Further>
Export MakeRow(const char* name, Status (*function)(Parameters...), Format src, Format dst, Further... further) {
  return {name, src, dst, [=](Call& call) { return call.Invoke(function, further...); },
          ((std::is_integral_v<Parameters> || std::is_same_v<Parameters, const int32_t*> ||
            std::is_same_v<Parameters, const int64_t*>) ||
           ...)};
}

// ROW(export, source format, destination format, further arguments...)
#define ROW(function, ...) MakeRow(#function, function, __VA_ARGS__)

}  // namespace kroqw::testing
