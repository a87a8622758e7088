/*
 * Gives the system's BUTTON control a coloured face and a wrapped caption. Keys and mouse presses
 * arrive at the control's own window and go through Receive, while click notices and drawing
 * requests go to the form, which hands them back through ReceiveOwn. Enter and the system's click
 * notice both end in Click.
 */
#include "app/forms/button.h"

#include "app/forms/error.h"
#include "app/forms/win32.h"

namespace forms {

Button::Button(Form& form, const Design& design)
    : Control(form, design.name, {L"BUTTON", design.caption, ChildStyle | BS_OWNERDRAW}, design.place, design.tab),
      Click(design.click), caption(design.caption), background(design.background), typeface(form.FontFor(design.font)) {
}

Reply Button::Receive(const Message& message) {
    if (message.id == WM_ERASEBKGND)
        return true;                    // Paint covers every pixel.
    if (message.id == WM_LBUTTONDBLCLK) // An owner-drawn button would not take a quick second click for a press.
        return SendMessageW(Handle(), WM_LBUTTONDOWN, message.wParam, message.lParam);
    // The system itself presses a focused button on Space only, so Enter is handled here.
    if (message.id == WM_KEYDOWN && message.wParam == VK_RETURN) {
        if (!(HIWORD(message.lParam) & KF_REPEAT)) // A key that is held down would flip between two windows.
            Click();
        return 0;
    }
    return Control::Receive(message);
}

Reply Button::ReceiveOwn(const Message& message) {
    if (message.id == WM_COMMAND && HIWORD(message.wParam) == BN_CLICKED) {
        Click();
        return 0;
    }
    if (message.id == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<DRAWITEMSTRUCT*>(message.lParam);
        const Rect bounds = FromNative(item.rcItem);
        Canvas canvas(bounds);
        Paint(canvas, bounds, item.itemState & ODS_SELECTED, item.itemState & ODS_FOCUS);
        // A refused copy is not an error: it is noted in paintSkipped, and the request still
        // counts as answered.
        paintSkipped = !canvas.CopyTo(item.hDC);
        return true;
    }
    return {};
}

void Button::Paint(Canvas& canvas, Rect bounds, bool pushed, bool focused) const {
    RECT inside = ToNative(bounds);
    // BF_ADJUST shrinks `inside` to what the edge leaves free, so the fill below does not cover
    // the edge.
    Check(DrawEdge(canvas.Context(), &inside, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT | BF_ADJUST),
          Name(), L"DrawEdge");
    const Rect face = FromNative(inside);
    canvas.Fill(face, background);

    if (focused) {
        InflateRect(&inside, -2, -2);
        Check(DrawFocusRect(canvas.Context(), &inside), Name(), L"DrawFocusRect");
    }

    const std::vector lines = typeface.Wrap(caption, face.Width());
    const int sink = pushed ? 1 : 0;
    // Centres the block of lines: two lines of 20 pixels in a face 60 high start 10 below its top.
    // The arithmetic is signed, so a text taller than the face starts above it and is clipped by
    // Write.
    int y = face.top + (face.Height() - std::ssize(lines) * typeface.Height()) / 2;
    for (const std::wstring_view line : lines) {
        const int x = face.left + (face.Width() - typeface.Width(line)) / 2;
        canvas.Write(line, x + sink, y + sink, face, typeface, SystemColor::ButtonText);
        y += typeface.Height();
    }
}

} // namespace forms
