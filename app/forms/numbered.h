// A run of like controls, reached by their numbers.
#pragma once

#include "app/forms/form.h"

#include <functional>
#include <map>

namespace forms {

template <class Kind>
class Numbered {
public:
    /// Makes the controls `first` to `last` from `design(number)`. A higher number lies over a lower one.
    Numbered(Form& form, int first, int last, const std::function<typename Kind::Design(int)>& design) {
        for (int number = last; number >= first; --number)
            controls.try_emplace(number, form, design(number));
    }

    Kind& operator[](int number) { return controls.at(number); }

private:
    std::map<int, Kind> controls;
};

} // namespace forms
