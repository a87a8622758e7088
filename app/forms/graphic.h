// What labels and images share: they have no window of their own and are painted on their form's surface.
#pragma once

#include "app/forms/form.h"

namespace forms {

class Graphic {
public:
    Graphic(const Graphic&) = delete;

    /// In pixels of the form's client area.
    const Rect& Bounds() const { return bounds; }
    virtual void Paint(Canvas& canvas) const = 0;

protected:
    Graphic(Form& form, const Place& place) : form(form), bounds(ToPixels(place)) { form.graphics.push_back(this); }
    ~Graphic() { std::erase(form.graphics, this); }

    Form& form;

private:
    Rect bounds;
};

} // namespace forms
