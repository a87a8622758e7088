#include "app/forms/pixels.h"

#include <algorithm>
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
    Pixels result{{height, length}, std::vector<Pixel>(height * length)};
    for (int x = 0; x < length; ++x) {
        const float source = (x + 0.5f) * width / length - 0.5f;
        const int left = static_cast<int>(std::floor(source));
        const std::array weights = Weights(source - left);
        for (int y = 0; y < height; ++y) {
            std::array sums{0.5f, 0.5f, 0.5f, 0.5f};
            for (int tap = 0; tap < 4; ++tap) {
                const Pixel& pixel = picture.data[y * width + std::clamp(left - 1 + tap, 0, width - 1)];
                for (int channel = 0; channel < 4; ++channel)
                    sums[channel] += weights[tap] * pixel[channel];
            }
            for (int channel = 0; channel < 4; ++channel)
                result.data[x * height + y][channel] = std::clamp(static_cast<int>(sums[channel]), 0, 255);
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
