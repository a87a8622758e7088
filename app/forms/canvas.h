// An off-screen rectangle of a window. What is composed here reaches the screen in one copy, so nothing flickers.
#pragma once

#include "app/forms/color.h"
#include "app/forms/font.h"
#include "app/forms/pixels.h"

namespace forms {

/// All coordinates are those of the window.
class Canvas {
public:
    explicit Canvas(const Rect& area);

    HDC Context() const { return context.get(); }
    void Fill(const Rect& rect, const Color& color);
    void Draw(const Pixels& picture, int x, int y);
    /// Writes one line from its top-left corner, cut off at `clip`.
    void Write(std::wstring_view line, int x, int y, const Rect& clip, const Typeface& typeface, const Color& color);
    /// Whether the screen took it. Windows refuses at random while the desktop is locked or a UAC prompt is up.
    [[nodiscard]] bool CopyTo(HDC target) const;

private:
    Rect area;
    Owned<HBITMAP> bitmap;
    Owned<HDC> context; // Goes first, and so lets go of the bitmap before that is deleted.
};

} // namespace forms
