// Between linear RGB (BT.709 primaries, D65 white) and CIE XYZ.
#pragma once

#include <array>

namespace kroqw::models {

using Matrix = std::array<std::array<float, 3>, 3>;

// Rows X, Y, Z over columns R, G, B.
inline constexpr Matrix RgbToXyzMatrix = {{
    {0.412453f, 0.35758f, 0.180423f},
    {0.212671f, 0.71516f, 0.072169f},
    {0.019334f, 0.119193f, 0.950227f},
}};

// Rows R, G, B over columns X, Y, Z.
inline constexpr Matrix XyzToRgbMatrix = {{
    {3.240479f, -1.53715f, -0.498535f},
    {-0.969256f, 1.875991f, 0.041556f},
    {0.055648f, -0.204043f, 1.057311f},
}};

}  // namespace kroqw::models
