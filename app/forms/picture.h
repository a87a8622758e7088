// Pictures are JPEG resources of the executable, decoded by the Windows Imaging Component.
#pragma once

#include "app/forms/pixels.h"

namespace forms {

struct Picture {
    const wchar_t* resource = nullptr;
};

/// The picture's own pixels; the density and the colour profile in its header play no part.
Pixels Decode(Picture picture);

} // namespace forms
