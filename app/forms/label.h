// A text that the user cannot edit, wrapped inside its width and cut off at its edges.
#pragma once

#include "app/forms/graphic.h"

namespace forms {

constexpr std::nullopt_t Transparent = std::nullopt;

class Label : public Graphic {
public:
    struct Design {
        std::wstring name;
        Place place;
        int tab;
        std::wstring caption{};
        Font font{};
        std::optional<Color> background = SystemColor::ButtonFace;
        Color color = SystemColor::ButtonText;
        int linePitch = 0; ///< In twips; 0 for the font's own.
    };

    Label(Form& form, const Design& design);

    std::wstring Caption() const { return caption; }
    void SetCaption(std::wstring text);

    /// Where a stretch of the caption is drawn: as wide as its characters and as high as its display line.
    Place Locate(std::size_t position, std::size_t length) const;

private:
    void Paint(Canvas& canvas) const override;

    std::wstring name;
    std::optional<Color> background;
    Color color;
    Typeface typeface;
    int linePitch;
    std::wstring caption;
    std::vector<std::wstring_view> lines; // Views into the caption.
};

} // namespace forms
