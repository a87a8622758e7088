// A Font is what a window asks for; a Typeface is what this machine has for it. All have the Cyrillic character set.
#pragma once

#include "app/forms/handles.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace forms {

struct Face {
    const wchar_t* name;
    int widthPercent = 100;
};

enum class Style { Regular, Bold, BoldItalic };

struct Font {
    std::span<const Face> faces; ///< The face that is meant, then its stand-ins, the best first.
    double points = 0;
    Style style = Style::Regular;
};

class Typeface {
public:
    /// Takes the first of the font's faces that is installed at its size.
    explicit Typeface(const Font& font);

    /// The same, but condensed until it `fits`.
    static Typeface Fitted(const Font& font, const std::function<bool(const Typeface&)>& fits);

    HFONT Handle() const { return handle.get(); }
    int Height() const { return height; }
    int Width(std::wstring_view text) const;
    /// The display lines of `text` in a column of `width` pixels.
    std::vector<std::wstring_view> Wrap(std::wstring_view text, int width) const;

private:
    Typeface(const Font& font, const wchar_t* face, int condensedWidth);
    static Typeface OfFace(const Font& font, const Face& face);

    const wchar_t* face;
    Owned<HFONT> handle;
    int height;
    int averageWidth;
};

} // namespace forms
