/*
 * Paints a wrapped caption on the form's surface and reports where a part of it stands. SetCaption
 * wraps the text once and keeps the lines; Paint and Locate walk them with the same pitch, so
 * their positions agree.
 */
#include "app/forms/label.h"

#include "app/forms/error.h"
#include "app/forms/win32.h"

namespace forms {

Label::Label(Form& form, const Design& design)
    : Graphic(form, design.place), name(form.Name() + L'.' + design.name), background(design.background),
      color(design.color), typeface(form.FontFor(design.font)),
      linePitch(design.linePitch ? ToPixels(design.linePitch) : typeface.Height()) {
    // The null reserves the number without making the label a Tab stop.
    form.TakeTabPosition(design.tab, nullptr);
    SetCaption(design.caption);
}

void Label::SetCaption(std::wstring text) {
    caption = std::move(text);
    lines.clear(); // They must not outlive the old caption, even if wrapping fails.
    lines = typeface.Wrap(caption, Bounds().Width());
    const RECT area = ToNative(Bounds());
    Check(InvalidateRect(form.Handle(), &area, false), name, L"SetCaption");
}

Place Label::Locate(std::size_t position, std::size_t length) const {
    int y = Bounds().top;
    for (const std::wstring_view line : lines) {
        const std::size_t start = line.data() - caption.data();
        // The stretch must lie within one display line; one that crosses a break ends in the Error
        // below. If a line starts at 10, position 12 with length 3 is measured after its first 2
        // and first 5 characters.
        if (start <= position && position + length <= start + line.size()) {
            const auto x = [&](std::size_t at) { return Bounds().left + typeface.Width(line.substr(0, at - start)); };
            return ToTwips({x(position), y, x(position + length), y + linePitch});
        }
        y += linePitch;
    }
    throw Error{name, L"Locate"};
}

void Label::Paint(Canvas& canvas) const {
    if (background)
        canvas.Fill(Bounds(), *background);
    int y = Bounds().top;
    for (const std::wstring_view line : lines) {
        canvas.Write(line, Bounds().left, y, Bounds(), typeface, color);
        y += linePitch;
    }
}

} // namespace forms
