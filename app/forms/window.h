// A window of the system tied to an object of ours: the common ground of forms, text boxes and buttons.
#pragma once

#include "app/forms/geometry.h"
#include "app/forms/handles.h"

#include <cstdint>
#include <optional>
#include <string>

namespace forms {

struct Message {
    unsigned id;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

/// The answer to a message. None leaves the message to the window's class.
using Reply = std::optional<std::intptr_t>;

class Window {
public:
    Window(const Window&) = delete;

    HWND Handle() const { return handle.get(); }
    /// What error reports call it: "Form2", "Form2.Text1".
    const std::wstring& Name() const { return name; }

protected:
    struct Native {
        const wchar_t* windowClass;
        const wchar_t* text;
        unsigned long style;
        unsigned long extendedStyle = 0;
    };

    /// A child of `parent` at `rect`; without a parent, a window of that size wherever the system puts it.
    Window(std::wstring name, const Native& native, const Rect& rect, HWND parent = nullptr);
    ~Window();

    virtual Reply Receive(const Message&) { return {}; }
    /// Throws if the system no longer has the window, or if one of our message handlers has failed.
    void CheckAfter(const wchar_t* operation) const;
    /// Our object for a window of the system, or null.
    static Window* From(HWND window);

    /// Set where the screen has not taken a paint. That is no failure: the next paint then covers the whole window.
    bool paintSkipped = false;

private:
    static std::intptr_t __stdcall Procedure(HWND window, unsigned id, std::uintptr_t wParam, std::intptr_t lParam);

    std::wstring name;
    Owned<HWND> handle;
    std::intptr_t classProcedure;
};

} // namespace forms
