// The look that the three windows share, and the kinds of control that they are made of.
#pragma once

#include "app/forms/button.h"
#include "app/forms/image.h"
#include "app/forms/label.h"
#include "app/forms/numbered.h"
#include "app/forms/text_box.h"
#include "app/shared/pictures.h"

using forms::Button, forms::Form, forms::Image, forms::Label, forms::Numbered, forms::TextBox;
using forms::Font, forms::Handler, forms::Place, forms::Rgb, forms::SystemColor;
using enum forms::Style;

constexpr Rgb AccentColor{192, 255, 255};

// "MS Sans Serif" has Cyrillic letters only on a Cyrillic system, and "Arial Narrow" does not come with Windows.
constexpr forms::Face SansSerif[] = {{L"MS Sans Serif"}, {L"Microsoft Sans Serif"}, {L"Liberation Sans"}, {L"Arial"}};
constexpr forms::Face Narrow[] = {{L"Arial Narrow"}, {L"Liberation Sans Narrow"}, {L"Arial", 82}};

inline Form::Design Frame(const wchar_t* name, forms::Size clientSize, forms::Color background, Font font = {}) {
    return {name, clientSize, background, BackgroundPicture, ProgramIcon, font};
}

inline Button::Design BackButton(const wchar_t* name, Place place, int tab, Handler back) {
    return {name, place, tab, L"BACK", {SansSerif, 12, Bold}, AccentColor, std::move(back)};
}
