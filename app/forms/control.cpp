#include "app/forms/control.h"

#include "app/forms/win32.h"

namespace forms {

// The system puts a new child beneath its elder siblings, which is the stacking order that Form promises.
Control::Control(Form& form, const std::wstring& name, const Native& native, const Place& place, int tab)
    : Window(form.Name() + L'.' + name, native, ToPixels(place), form.Handle()), form(form) {
    form.TakeTabPosition(tab, Handle());
}

Reply Control::Receive(const Message& message) {
    if (message.id == WM_SETFOCUS)
        form.focused = Handle();
    if (message.id == WM_KEYDOWN && message.wParam == VK_TAB) {
        form.FocusNeighbour(GetKeyState(VK_SHIFT) < 0);
        return 0;
    }
    if (message.id == WM_CHAR && (message.wParam == VK_TAB || message.wParam == VK_ESCAPE))
        return 0; // A text box would type it, or beep.
    return {};
}

} // namespace forms
