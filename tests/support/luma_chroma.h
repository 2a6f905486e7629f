// The luma-chroma models in real numbers, for the tests of encoders and decoders.
#pragma once

#include <array>
#include <stdexcept>

#include "tests/support/export.h"

namespace kroqw::testing {

// The rows of `forward` give Y, Cb and Cr from R, G and B, and those of `inverse` lead back. The
// offsets are on the 8-bit scale: in kBt601, black is 16, 128, 128 and white has luma 16 + 255 *
// 0.859, about 235.
struct LumaChromaModel {
  using Matrix = std::array<std::array<double, 3>, 3>;

  Matrix forward, inverse;
  std::array<double, 3> offsets;
  double lowest = 0, highest = 255;  // of what an encoder writes
};

inline const LumaChromaModel& ModelOf(const Export& row) {
  static constexpr LumaChromaModel kBt601 = {
      {{{0.257, 0.504, 0.098}, {-0.148, -0.291, 0.439}, {0.439, -0.368, -0.071}}},
      {{{1.164, 0, 1.596}, {1.164, -0.392, -0.813}, {1.164, 2.017, 0}}},
      {16, 128, 128}};
  static constexpr LumaChromaModel kBt709Csc = {
      {{{0.183, 0.614, 0.062}, {-0.101, -0.338, 0.439}, {0.439, -0.399, -0.040}}},
      {{{1.164, 0, 1.793}, {1.164, -0.213, -0.534}, {1.164, 2.115, 0}}},
      {16, 128, 128}};
  // Luma has no offset here, so black and white come to 0 and 255, which the limits bring to 1 and
  // 254.
  static constexpr LumaChromaModel kBt709Hdtv = {
      {{{0.213, 0.715, 0.072}, {-0.117, -0.394, 0.511}, {0.511, -0.464, -0.047}}},
      {{{1, 0, 1.540}, {1, -0.183, -0.459}, {1, 1.816, 0}}},
      {0, 128, 128},
      1,
      254};
  // The chroma rows are scaled differences from luma, 0.492 * (B - Y) and 0.877 * (R - Y), written
  // out by channel: B - Y has 1 - 0.114 of blue.
  static constexpr LumaChromaModel kAnalog = {{{{0.299, 0.587, 0.114},
                                                {0.492 * -0.299, 0.492 * -0.587, 0.492 * (1 - 0.114)},
                                                {0.877 * (1 - 0.299), 0.877 * -0.587, 0.877 * -0.114}}},
                                              {{{1, 0, 1.140}, {1, -0.394, -0.581}, {1, 2.032, 0}}},
                                              {0, 128, 128}};
  switch (row.model) {
    case LumaChroma::Bt601: return kBt601;
    case LumaChroma::Bt709Csc: return kBt709Csc;
    case LumaChroma::Bt709Hdtv: return kBt709Hdtv;
    case LumaChroma::Analog: return kAnalog;
    // Leaves the switch for the throw below, so a row without a model cannot be tested against a
    // wrong one.
    case LumaChroma::None: break;
  }
  throw std::invalid_argument(row.name + " names no luma-chroma model");
}

}  // namespace kroqw::testing
