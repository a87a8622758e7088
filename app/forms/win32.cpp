/*
 * Turns the layer's colours into native ones and gives each kind of owned handle the call that
 * frees it.
 */
#include "app/forms/win32.h"

#include "app/forms/handles.h"

namespace forms {

COLORREF ToNative(const Color& color) {
    if (const Rgb* fixed = std::get_if<Rgb>(&color))
        return RGB(fixed->red, fixed->green, fixed->blue);
    constexpr int roles[] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW, COLOR_WINDOWTEXT}; // As in SystemColor.
    return GetSysColor(roles[static_cast<int>(std::get<SystemColor>(color))]);
}

// The stock brush takes its colour from the context, so the next call for the same context
// recolours it. Nobody has to delete it.
HBRUSH Brush(HDC context, const Color& color) {
    SetDCBrushColor(context, ToNative(color));
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

void Release::operator()(HBITMAP bitmap) const {
    DeleteObject(bitmap);
}

// DeleteDC suits contexts made by CreateCompatibleDC; one from GetDC would need ReleaseDC.
void Release::operator()(HDC memoryContext) const {
    DeleteDC(memoryContext);
}

void Release::operator()(HFONT font) const {
    DeleteObject(font);
}

void Release::operator()(HICON icon) const {
    DestroyIcon(icon);
}

void Release::operator()(HWND window) const {
    DestroyWindow(window);
}

} // namespace forms
