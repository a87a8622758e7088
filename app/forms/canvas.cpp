#include "app/forms/canvas.h"

#include "app/forms/error.h"
#include "app/forms/win32.h"

#include <algorithm>

namespace forms {

constexpr std::wstring_view Self = L"Canvas";

Canvas::Canvas(const Rect& area) : area(area) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = area.Width();
    format.bmiHeader.biHeight = -area.Height(); // Top row first.
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 8 * sizeof(Pixel);
    bitmap.reset(
        Check(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0), Self, L"CreateDIBSection"));
    context.reset(Check(CreateCompatibleDC(nullptr), Self, L"CreateCompatibleDC"));
    Check(SelectObject(Context(), bitmap.get()), Self, L"SelectObject");
    SetWindowOrgEx(Context(), area.left, area.top, nullptr);
    SetBkMode(Context(), TRANSPARENT);
}

Canvas::Canvas(const Rect& area, Pixels picture) : Canvas(area) {
    std::ranges::copy(Stretch(std::move(picture), {area.Width(), area.Height()}).data, static_cast<Pixel*>(bits));
}

void Canvas::Fill(const Rect& rect, const Color& color) {
    const RECT native = ToNative(rect);
    Check(FillRect(Context(), &native, Brush(Context(), color)), Self, L"FillRect");
}

void Canvas::Write(std::wstring_view line, int x, int y, const Rect& clip, const Typeface& typeface,
                   const Color& color) {
    const Selection selection(Context(), typeface.Handle());
    const RECT native = ToNative(clip);
    SetTextColor(Context(), ToNative(color));
    Check(ExtTextOutW(Context(), x, y, ETO_CLIPPED, &native, line.data(), line.size(), nullptr), Self, L"ExtTextOut");
}

void Canvas::CopyTo(HDC target) const {
    Check(BitBlt(target, area.left, area.top, area.Width(), area.Height(), Context(), area.left, area.top, SRCCOPY),
          Self, L"BitBlt");
}

} // namespace forms
