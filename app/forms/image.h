// A picture that fills its place: at natural size where the place measures the same, stretched where it does not.
#pragma once

#include "app/forms/graphic.h"

namespace forms {

class Image : public Graphic {
public:
    struct Design {
        Place place;
        Picture picture;
    };

    Image(Form& form, const Design& design) : Graphic(form, design.place), picture(Bounds(), Decode(design.picture)) {}

private:
    void Paint(Canvas& canvas) const override { picture.CopyTo(canvas.Context()); }

    Canvas picture;
};

} // namespace forms
