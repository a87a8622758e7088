#include "app/forms/text_box.h"

#include "app/forms/error.h"
#include "app/forms/win32.h"

#include <algorithm>

namespace forms {
namespace {

DWORD StyleOf(const TextBox::Design& design) {
    return ChildStyle | (design.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL);
}

Typeface FittedTo(const TextBox::Design& design, const Font& font) {
    if (design.multiLine)
        return Typeface(font);
    // Inside its border an EDIT keeps one pixel free on either side, even without margins.
    const int room = ToPixels(design.place).Width() - 2 * (GetSystemMetrics(SM_CXEDGE) + 1);
    return Typeface::Fitted(font, [&](const Typeface& typeface) {
        const auto fits = [&](std::wstring_view text) { return typeface.Width(text) <= room; };
        return fits(design.text) && std::ranges::all_of(design.roomForAnyOf, [&](wchar_t c) { return fits({&c, 1}); });
    });
}

} // namespace

TextBox::TextBox(Form& form, const Design& design)
    : Control(form, design.name, {L"EDIT", design.text.c_str(), StyleOf(design), WS_EX_CLIENTEDGE}, design.place,
              design.tab),
      background(design.background), color(design.color), typeface(FittedTo(design, form.FontFor(design.font))) {
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(typeface.Handle()), false);
    SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0); // After the font, which resets them.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
}

std::wstring TextBox::Text() const {
    std::wstring text(GetWindowTextLengthW(Handle()), L'\0');
    text.resize(GetWindowTextW(Handle(), text.data(), text.size() + 1));
    CheckAfter(L"Text");
    return text;
}

void TextBox::SetText(const std::wstring& text) {
    Check(SetWindowTextW(Handle(), text.c_str()), Name(), L"SetText");
    RaiseHeldFailure();
}

Reply TextBox::ReceiveOwn(const Message& message) {
    if (message.id == WM_CTLCOLOREDIT) {
        const auto context = reinterpret_cast<HDC>(message.wParam);
        SetTextColor(context, ToNative(color));
        SetBkColor(context, ToNative(background));
        return reinterpret_cast<LRESULT>(Brush(context, background));
    }
    // In a narrow box a second letter pushes the first out of view, and rubbing it out does not bring the first back.
    if (message.id == WM_COMMAND && HIWORD(message.wParam) == EN_CHANGE && GetWindowTextLengthW(Handle()) == 1)
        ScrollToStart();
    return {};
}

void TextBox::ScrollToStart() {
    const LRESULT selection = SendMessageW(Handle(), EM_GETSEL, 0, 0);
    SendMessageW(Handle(), EM_SETSEL, 0, 0);
    SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
    SendMessageW(Handle(), EM_SETSEL, LOWORD(selection), HIWORD(selection));
}

} // namespace forms
