/*
 * Composes part of a window in a 32-bit memory bitmap. The constructor ties the bitmap to a device
 * context; Fill, Draw and Write then paint over whatever was there before, so they must be called
 * from the bottom layer up. CopyTo puts the result at the same coordinates in the target.
 */
#include "app/forms/canvas.h"

#include "app/forms/error.h"
#include "app/forms/win32.h"

namespace forms {
namespace {

constexpr std::wstring_view Self = L"Canvas";

BITMAPINFO Format(Size size, int bitsPerPixel) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.width;
    format.bmiHeader.biHeight = -size.height; // Top row first.
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = bitsPerPixel;
    return format;
}

} // namespace

// The area must not be empty, because no bitmap can be made without width or height and Check
// would throw.
Canvas::Canvas(const Rect& area) : area(area) {
    const BITMAPINFO format = Format({area.Width(), area.Height()}, 32);
    void* bits;
    bitmap.reset(
        Check(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0), Self, L"CreateDIBSection"));
    context.reset(Check(CreateCompatibleDC(nullptr), Self, L"CreateCompatibleDC"));
    Check(SelectObject(Context(), bitmap.get()), Self, L"SelectObject");
    // Lets callers keep using window coordinates: for an area that starts at (100, 50), that point
    // lands on the bitmap's pixel (0, 0).
    SetWindowOrgEx(Context(), area.left, area.top, nullptr);
    // Otherwise each line of text would stand on a box of the context's background colour.
    SetBkMode(Context(), TRANSPARENT);
}

void Canvas::Fill(const Rect& rect, const Color& color) {
    const RECT native = ToNative(rect);
    Check(FillRect(Context(), &native, Brush(Context(), color)), Self, L"FillRect");
}

void Canvas::Draw(const Pixels& picture, int x, int y) {
    const auto [width, height] = picture.size;
    // A picture wholly outside the area is skipped, so that a zero from the call below can be
    // taken for a failure.
    if (const RECT target{x, y, x + width, y + height}; !RectVisible(Context(), &target))
        return;
    const BITMAPINFO format = Format(picture.size, 8 * Pixels::Channels);
    Check(SetDIBitsToDevice(Context(), x, y, width, height, 0, 0, 0, height, picture.bytes.data(), &format,
                            DIB_RGB_COLORS),
          Self, L"SetDIBitsToDevice");
}

void Canvas::Write(std::wstring_view line, int x, int y, const Rect& clip, const Typeface& typeface,
                   const Color& color) {
    const Selection selection(Context(), typeface.Handle());
    const RECT native = ToNative(clip);
    SetTextColor(Context(), ToNative(color));
    Check(ExtTextOutW(Context(), x, y, ETO_CLIPPED, &native, line.data(), line.size(), nullptr), Self, L"ExtTextOut");
}

bool Canvas::CopyTo(HDC target) const {
    return BitBlt(target, area.left, area.top, area.Width(), area.Height(), Context(), area.left, area.top, SRCCOPY);
}

} // namespace forms
