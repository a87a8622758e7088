/*
 * Creates a system window, stores the object's address in its user data and puts one shared
 * procedure in front of the class's own. That procedure finds the object, offers it the message
 * through `Receive`, and passes on whatever gets no reply.
 */
#include "app/forms/window.h"

#include "app/forms/error.h"
#include "app/forms/win32.h"

#include <utility>

namespace forms {

// Our procedure goes in front of the class's own only after creation, so one way serves EDIT, BUTTON and our forms.
Window::Window(std::wstring name, const Native& native, const Rect& rect, HWND parent) : name(std::move(name)) {
    const POINT at = parent ? POINT{rect.left, rect.top} : POINT{CW_USEDEFAULT, 0};
    handle.reset(
        Check(CreateWindowExW(native.extendedStyle, native.windowClass, native.text, native.style, at.x, at.y,
                              rect.Width(), rect.Height(), parent, nullptr, GetModuleHandleW(nullptr), nullptr),
              Name(), L"CreateWindowEx"));
    // The address has to be in place before the procedure is, because `Procedure` uses it without
    // a test for null.
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    classProcedure = Check(SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)), Name(),
                           L"SetWindowLongPtr");
}

// The handle is released after this body, and destroying a window sends it messages. They must
// reach the class's procedure, since the derived object is already gone.
Window::~Window() {
    SetWindowLongPtrW(Handle(), GWLP_WNDPROC, classProcedure);
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0);
}

// The held failure comes first, so that the cause is reported and not the missing window it may
// have led to.
void Window::CheckAfter(const wchar_t* operation) const {
    RaiseHeldFailure();
    Check(IsWindow(Handle()), Name(), operation);
}

Window* Window::From(HWND window) {
    return reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

std::intptr_t Window::Procedure(HWND window, unsigned id, std::uintptr_t wParam, std::intptr_t lParam) {
    Window& self = *From(window);
    // Invalidating before the paint is handled widens its update region to the whole window. The
    // flag is cleared at the same time, so this happens once per skipped paint.
    if (id == WM_PAINT && std::exchange(self.paintSkipped, false))
        InvalidateRect(window, nullptr, false);
    try {
        if (const Reply reply = self.Receive({id, wParam, lParam}))
            return *reply;
    } catch (...) {
        // An exception must not pass through the system's own frames, so it waits here for
        // `RaiseHeldFailure`.
        HoldFailure();
        return 0;
    }
    return CallWindowProcW(reinterpret_cast<WNDPROC>(self.classProcedure), window, id, wParam, lParam);
}

} // namespace forms
