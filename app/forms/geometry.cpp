/*
 * Converts between twips and pixels through one shared factor and does the rectangle arithmetic
 * for placing windows. SetScale has to come before the first window is laid out, since pixels
 * already computed do not follow a later change.
 */
#include "app/forms/geometry.h"

#include <algorithm>
#include <cmath>

namespace forms {
namespace {

double scale = 1;

int ToTwips(int pixels) {
    return std::lround(pixels * TwipsPerPixel / scale);
}

} // namespace

bool Overlap(const Place& a, const Place& b) {
    // The comparisons are strict, so places that merely touch do not overlap.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

Rect MovedInto(const Rect& rect, const Rect& area) {
    // The near edge is applied last and so wins when the rectangle is too wide. In an area from 0
    // to 1000, one from 900 to 1200 moves to 700.
    const int left = std::max(area.left, std::min(rect.left, area.right - rect.Width()));
    const int top = std::max(area.top, std::min(rect.top, area.bottom - rect.Height()));
    return {left, top, left + rect.Width(), top + rect.Height()};
}

double FittingScale(int dotsPerInch, Size largest, Size room) {
    // A width of 15000 twips needs 1000 pixels at scale 1, so a room of 1200 allows 1.2 even where
    // the screen asks for 1.5.
    const double across = 1.0 * room.width * TwipsPerPixel / largest.width;
    const double down = 1.0 * room.height * TwipsPerPixel / largest.height;
    return std::max(1.0, std::min({dotsPerInch / 96.0, across, down}));
}

void SetScale(double factor) {
    scale = factor;
}

int ToPixels(double twips) {
    return std::lround(twips * scale / TwipsPerPixel);
}

// Edges are rounded, not sizes, so that controls which line up in twips line up on the screen.
Rect ToPixels(const Place& place) {
    return {ToPixels(place.left), ToPixels(place.top), ToPixels(place.left + place.width),
            ToPixels(place.top + place.height)};
}

Place ToTwips(const Rect& rect) {
    // Sizes come from the rounded edges, so left plus width gives back the right edge exactly.
    const int left = ToTwips(rect.left), top = ToTwips(rect.top);
    return {left, top, ToTwips(rect.right) - left, ToTwips(rect.bottom) - top};
}

} // namespace forms
