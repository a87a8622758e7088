// A colour is either fixed or follows the user's settings.
#pragma once

#include <cstdint>
#include <variant>

namespace forms {

struct Rgb {
    std::uint8_t red, green, blue;
};

enum class SystemColor { ButtonFace, ButtonText, Window, WindowText };

using Color = std::variant<Rgb, SystemColor>;

} // namespace forms
