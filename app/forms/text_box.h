// An editable box with a sunken border: the system's EDIT control, taking text of any length.
// A box condenses its font where its first text, or a lone letter typed into it, would not show whole.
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
    };

    TextBox(Form& form, const Design& design);

    std::wstring Text() const;
    void SetText(const std::wstring& text);

private:
    Reply Receive(const Message& message) override;
    Reply ReceiveOwn(const Message& message) override;
    Typeface FittedToText();
    bool ShowsTextWhole(const Typeface& candidate);
    void Use(const Typeface& chosen);
    void KeepLoneLetterInView();

    Color background;
    Color color;
    Font font;
    bool multiLine;
    std::optional<Typeface> loneLetterTypeface;
    Typeface typeface; // Comes last: choosing it sends messages to the box.
};

} // namespace forms
