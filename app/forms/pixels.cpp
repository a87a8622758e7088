#include "app/forms/pixels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace forms {
namespace {

/// The Catmull-Rom weights of four pixels in a row, for a point at the fraction `t` between the middle two.
std::array<float, 4> Weights(float t) {
    const float u = 1 - t;
    return {-t * u * u / 2, u + t * u * (1 - 1.5f * t), t + t * u * (1 - 1.5f * u), -t * t * u / 2};
}

/// Stretches every row to `length` and lays it down as a column, so that a second call does the other direction.
Pixels StretchRowsIntoColumns(const Pixels& picture, int length) {
    const auto [width, height] = picture.size;
    Pixels result({height, length});
    for (int x = 0; x < length; ++x) {
        const float source = (x + 0.5f) * width / length - 0.5f;
        const int left = static_cast<int>(std::floor(source));
        const auto [weightA, weightB, weightC, weightD] = Weights(source - left);
        for (int y = 0; y < height; ++y) {
            const auto pixel = [&](int offset) { return picture.At(std::clamp(left + offset, 0, width - 1), y); };
            const std::uint8_t *a = pixel(-1), *b = pixel(0), *c = pixel(1), *d = pixel(2);
            std::uint8_t* const mixed = result.At(y, x);
            for (int i = 0; i < Pixels::Channels; ++i) {
                const float value = weightA * a[i] + weightB * b[i] + weightC * c[i] + weightD * d[i];
                mixed[i] = std::clamp(static_cast<int>(value + 0.5f), 0, 255);
            }
        }
    }
    return result;
}

} // namespace

Pixels Stretch(Pixels picture, Size size) {
    if (picture.size == size)
        return picture;
    return StretchRowsIntoColumns(StretchRowsIntoColumns(picture, size.width), size.height);
}

} // namespace forms
