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

    Image(Form& form, const Design& design)
        : Graphic(form, design.place), picture(Stretch(Decode(design.picture), {Bounds().Width(), Bounds().Height()})) {
    }

private:
    void Paint(Canvas& canvas) const override { canvas.Draw(picture, Bounds().left, Bounds().top); }

    Pixels picture;
};

} // namespace forms
