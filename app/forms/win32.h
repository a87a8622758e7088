// The Windows API and a few conveniences over it, for the sources of the forms layer alone.
#pragma once

#include "app/forms/color.h"
#include "app/forms/geometry.h"

#include <windows.h>

namespace forms {

constexpr DWORD ChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

COLORREF ToNative(const Color& color);

inline RECT ToNative(const Rect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

inline Rect FromNative(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

/// A brush of this colour for immediate use on `context`. It belongs to the system.
HBRUSH Brush(HDC context, const Color& color);

/// Keeps a font selected into a device context until the end of the scope.
class Selection {
public:
    Selection(HDC context, HFONT font) : context(context), previous(SelectObject(context, font)) {}
    Selection(const Selection&) = delete;
    ~Selection() { SelectObject(context, previous); }

private:
    HDC context;
    HGDIOBJ previous;
};

} // namespace forms
