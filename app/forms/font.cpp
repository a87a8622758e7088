/*
 * Picks an installed face for a requested font and turns it into a typeface that measures and
 * wraps text. FirstInstalled chooses the face, OfFace narrows it if its percentage says so, and
 * the private constructor creates the handle and reads its measures. Measuring goes through one
 * shared memory context, into which the font is selected for the length of each call.
 */
#include "app/forms/font.h"

#include "app/forms/error.h"
#include "app/forms/lines.h"
#include "app/forms/win32.h"

#include <algorithm>

namespace forms {
namespace {

HDC MeasuringContext() {
    static const Owned<HDC> context{Check(CreateCompatibleDC(nullptr), L"Font", L"CreateCompatibleDC")};
    return context.get();
}

LOGFONTW Request(const Font& font, const wchar_t* face) {
    LOGFONTW request{};
    // A negative height asks for the size of the letters without internal leading. At scale 1, 12
    // points are 240 twips and give -16.
    request.lfHeight = -ToPixels(font.points * TwipsPerPoint);
    request.lfWeight = font.style == Style::Regular ? FW_NORMAL : FW_BOLD;
    request.lfItalic = font.style == Style::BoldItalic;
    request.lfCharSet = RUSSIAN_CHARSET;
    lstrcpynW(request.lfFaceName, face, LF_FACESIZE);
    return request;
}

struct Search {
    int height;       ///< Of the letters, in pixels. A raster face exists only in a few.
    bool condensable; ///< Which a raster face is not.
    bool found = false;
};

int CALLBACK Consider(const LOGFONTW*, const TEXTMETRICW* metrics, DWORD type, LPARAM data) {
    Search& search = *reinterpret_cast<Search*>(data);
    // A face that is not raster can be made at any size and is accepted at once. A raster face
    // must have exactly the wanted letter height, and is refused when condensing may follow.
    search.found = !(type & RASTER_FONTTYPE) ||
                   (!search.condensable && metrics->tmHeight - metrics->tmInternalLeading == search.height);
    // Zero ends the enumeration at the first match.
    return !search.found;
}

/// Asked for a face that it lacks, the system silently gives another, so we look through its list instead.
const Face& FirstInstalled(const Font& font, bool condensable = false) {
    const auto isInstalled = [&](const Face& face) {
        LOGFONTW request = Request(font, face.name);
        Search search{-request.lfHeight, condensable};
        EnumFontFamiliesExW(MeasuringContext(), &request, Consider, reinterpret_cast<LPARAM>(&search), 0);
        return search.found;
    };
    // The search below stops one short of the end, which needs at least one face.
    Check(!font.faces.empty(), L"Font", L"FirstInstalled");
    // The last face is taken on trust: any letters are better than no window.
    return *std::find_if(font.faces.begin(), font.faces.end() - 1, isInstalled);
}

} // namespace

Typeface::Typeface(const Font& font) : Typeface(OfFace(font, FirstInstalled(font))) {}

Typeface::Typeface(const Font& font, const wchar_t* face, int condensedWidth) : face(face) {
    LOGFONTW request = Request(font, face);
    // Zero keeps the natural width; another value sets the average character width in pixels.
    request.lfWidth = condensedWidth;
    handle.reset(Check(CreateFontIndirectW(&request), face, L"CreateFontIndirect"));

    const Selection selection(MeasuringContext(), Handle());
    TEXTMETRICW metrics;
    Check(GetTextMetricsW(MeasuringContext(), &metrics), face, L"GetTextMetrics");
    height = metrics.tmHeight;
    averageWidth = metrics.tmAveCharWidth;
}

Typeface Typeface::OfFace(const Font& font, const Face& face) {
    Typeface natural(font, face.name, 0);
    if (face.widthPercent == 100)
        return natural;
    // The percentage applies to the average width: 10 pixels at 85 percent become 8, the fraction
    // being dropped.
    return {font, face.name, natural.averageWidth * face.widthPercent / 100};
}

Typeface Typeface::Fitted(const Font& font, const std::function<bool(const Typeface&)>& fits) {
    if (Typeface designed(font); fits(designed))
        return designed;
    // Searches again, because the face that was tried first may be a raster one.
    Typeface fitted = OfFace(font, FirstInstalled(font, /*condensable=*/true));
    // Narrows by one pixel at a time: from an average of 8 it tries 7, then 6, down to 1. It must
    // stop there, as 0 would bring back the natural width. The narrowest is returned even if it
    // does not fit.
    for (int width = fitted.averageWidth - 1; width > 0 && !fits(fitted); --width)
        fitted = {font, fitted.face, width};
    return fitted;
}

int Typeface::Width(std::wstring_view text) const {
    const Selection selection(MeasuringContext(), Handle());
    SIZE size;
    Check(GetTextExtentPoint32W(MeasuringContext(), text.data(), std::ssize(text), &size), face, L"GetTextExtentPoint");
    return size.cx;
}

// The lines are views into `text`, which must therefore outlive them.
std::vector<std::wstring_view> Typeface::Wrap(std::wstring_view text, int width) const {
    return BreakLines(text, [&](std::wstring_view line) { return Width(line) <= width; });
}

} // namespace forms
