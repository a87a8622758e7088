// A top-level window. A program derives from Form and declares its controls as members. Text boxes and buttons lie
// above all labels and images; within each of these two layers, what is declared first lies on top.
#pragma once

#include "app/forms/canvas.h"
#include "app/forms/picture.h"
#include "app/forms/window.h"

#include <map>

namespace forms {

class Graphic;

struct Icon {
    int resource = 0;
};

class Form : public Window {
public:
    struct Design {
        const wchar_t* name; ///< Also the title.
        Size clientSize;     ///< In twips.
        Color background;
        Picture picture; ///< Drawn over the background, from the top-left corner, at its natural size.
        Icon icon;
        Font font{}; ///< For the controls that name none.
    };

    explicit Form(const Design& design);

    void Show();
    void Hide();

    /// The font for a control: its `own`, or the form's if it names none.
    const Font& FontFor(const Font& own) const { return own.faces.empty() ? design.font : own; }
    /// How much the border and the title bar add around a client area, in pixels.
    static Size FrameSize();

private:
    friend class Control;
    friend class Graphic;
    friend class Label;

    Reply Receive(const Message& message) override;
    void Paint();
    void TakeTabPosition(int position, HWND control);
    void FocusNeighbour(bool backwards);
    std::vector<HWND> TabStops() const;

    Design design;
    std::shared_ptr<const Pixels> picture;
    std::vector<Owned<HICON>> icons;
    std::vector<const Graphic*> graphics;
    std::map<int, HWND> tabOrder; // A label holds its position with a null.
    HWND focused = nullptr;
};

} // namespace forms
