// A picture as plain pixels, and its smooth enlargement.
#pragma once

#include "app/forms/geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace forms {

using Pixel = std::array<std::uint8_t, 4>; ///< Blue, green, red and a spare byte.

struct Pixels {
    Size size;
    std::vector<Pixel> data; ///< Row by row from the top.
};

/// Stretches a picture by cubic interpolation, across and down independently. The system's own scalers differ from one
/// platform to the next, and some only repeat pixels.
Pixels Stretch(Pixels picture, Size size);

} // namespace forms
