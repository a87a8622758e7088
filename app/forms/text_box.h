// An editable box with a sunken border: the system's EDIT control, taking text of any length.
#pragma once

#include "app/forms/control.h"

namespace forms {

class TextBox : public Control {
public:
    struct Design {
        std::wstring name;
        Place place;
        int tab;
        std::wstring text{};
        Font font{};
        Color background = SystemColor::Window;
        Color color = SystemColor::WindowText;
        bool multiLine = false;
        /// A one-line box condenses its font if it must, to show the whole of `text` and any one of these letters.
        std::wstring_view roomForAnyOf{};
    };

    TextBox(Form& form, const Design& design);

    std::wstring Text() const;
    void SetText(const std::wstring& text);

private:
    Reply ReceiveOwn(const Message& message) override;
    void ScrollToStart();

    Color background;
    Color color;
    Typeface typeface;
};

} // namespace forms
