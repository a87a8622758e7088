// A push button with a face of its own colour: the system's BUTTON control, drawn by us.
#pragma once

#include "app/forms/control.h"

#include <functional>

namespace forms {

using Handler = std::function<void()>;

class Button : public Control {
public:
    struct Design {
        std::wstring name;
        Place place;
        int tab;
        const wchar_t* caption;
        Font font{};
        Color background;
        Handler click;
    };

    Button(Form& form, const Design& design);

private:
    Reply Receive(const Message& message) override;
    Reply ReceiveOwn(const Message& message) override;
    void Paint(Canvas& canvas, Rect bounds, bool pushed, bool focused) const;

    Handler Click;
    std::wstring caption;
    Color background;
    Typeface typeface;
};

} // namespace forms
