#include "app/forms/text_box.h"

#include "app/forms/error.h"
#include "app/forms/win32.h"

#include <utility>

namespace forms {
namespace {

DWORD StyleOf(const TextBox::Design& design) {
    return ChildStyle | (design.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL);
}

} // namespace

TextBox::TextBox(Form& form, const Design& design)
    : Control(form, design.name, {L"EDIT", design.text.c_str(), StyleOf(design), WS_EX_CLIENTEDGE}, design.place,
              design.tab),
      background(design.background), color(design.color), font(form.FontFor(design.font)), multiLine(design.multiLine),
      typeface(FittedToText()) {
    Use(typeface);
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

Reply TextBox::Receive(const Message& message) {
    if (message.id == WM_CHAR && message.wParam == VK_RETURN && !multiLine)
        return 0; // The box would beep.
    return Control::Receive(message);
}

Reply TextBox::ReceiveOwn(const Message& message) {
    if (message.id == WM_CTLCOLOREDIT) {
        const auto context = reinterpret_cast<HDC>(message.wParam);
        SetTextColor(context, ToNative(color));
        SetBkColor(context, ToNative(background));
        return reinterpret_cast<LRESULT>(Brush(context, background));
    }
    if (message.id == WM_COMMAND && HIWORD(message.wParam) == EN_CHANGE)
        KeepLoneLetterInView();
    return {};
}

Typeface TextBox::FittedToText() {
    return Typeface::Fitted(font, [this](const Typeface& candidate) { return ShowsTextWhole(candidate); });
}

bool TextBox::ShowsTextWhole(const Typeface& candidate) {
    RECT room{};
    if (multiLine) { // Systems differ in where they break lines, so the box has to try the typeface on.
        Use(candidate);
        SendMessageW(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
        return SendMessageW(Handle(), EM_GETLINECOUNT, 0, 0) * candidate.Height() <= room.bottom - room.top;
    }
    Check(GetClientRect(Handle(), &room), Name(), L"GetClientRect");
    return candidate.Width(Text()) <= room.right - 2; // An EDIT keeps a pixel free on either side, margins or not.
}

void TextBox::Use(const Typeface& chosen) {
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(chosen.Handle()), true);
    SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0); // After the font, which resets them.
}

// An EDIT scrolls by whole letters to follow the caret, so a narrow box looks empty while it holds a letter that is too
// wide for it, or one whose neighbour has just been rubbed out.
void TextBox::KeepLoneLetterInView() {
    const std::optional<Typeface> inUseUntilReplaced = std::exchange(loneLetterTypeface, std::nullopt);
    if (GetWindowTextLengthW(Handle()) != 1) {
        if (inUseUntilReplaced)
            Use(typeface);
        return;
    }
    Use(loneLetterTypeface.emplace(FittedToText()));
    const LRESULT selection = SendMessageW(Handle(), EM_GETSEL, 0, 0);
    SendMessageW(Handle(), EM_SETSEL, 0, 0);
    SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
    SendMessageW(Handle(), EM_SETSEL, LOWORD(selection), HIWORD(selection));
}

} // namespace forms
