// Windows are designed in twips and drawn in pixels. One factor, chosen at start, turns the one into the other.
#pragma once

namespace forms {

constexpr int TwipsPerPoint = 20;
constexpr int TwipsPerPixel = 15; // At 96 dots per inch, and always for the pixels of a picture.

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

/// Where a control stands in its window's client area, in twips.
struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

bool Overlap(const Place& a, const Place& b);

/// A rectangle of pixels; `right` and `bottom` lie just outside it.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

/// `rect` moved by the least amount that brings it inside `area`. Where it is too large, its top and left are inside.
Rect MovedInto(const Rect& rect, const Rect& area);

/// The screen's own scale, lowered until `largest` (twips) fits into `room` (pixels), but never below 1.
double FittingScale(int dotsPerInch, Size largest, Size room);
void SetScale(double factor);

int ToPixels(double twips);
Rect ToPixels(const Place& place);
/// The place that `ToPixels` turns into exactly these pixels.
Place ToTwips(const Rect& rect);

} // namespace forms
