// A picture as plain pixels, and its smooth enlargement.
#pragma once

#include "app/forms/geometry.h"

#include <cstdint>
#include <vector>

namespace forms {

/// Laid out as both the decoder and the screen want it, so that a large picture is never copied: three bytes a pixel
/// (blue, green, red), row by row from the top, each row padded to a multiple of four bytes.
struct Pixels {
    static constexpr int Channels = 3;

    explicit Pixels(Size size) : size(size), stride((size.width * Channels + 3) / 4 * 4), bytes(stride * size.height) {}

    std::uint8_t* At(int x, int y) { return &bytes[y * stride + x * Channels]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[y * stride + x * Channels]; }

    Size size;
    int stride;
    std::vector<std::uint8_t> bytes;
};

/// Stretches a picture by cubic interpolation, across and down independently. The system's own scalers differ from one
/// platform to the next, and some only repeat pixels.
Pixels Stretch(Pixels picture, Size size);

} // namespace forms
