// What the tests share: the program's windows inside this process, and the right answers.
#pragma once

#include "app/switching.h"
#include "tests/driver.h"

#include <gtest/gtest.h>

inline const std::wstring RebusAnswers[] = {L"Шаровары", L"Дублёнка",  L"Магнитофон", L"Гамак",
                                            L"Кошёлка",  L"Телевизор", L"Пылесос"};
inline const std::wstring Right = L" Правильно", Wrong = L" Неправильно";
inline const std::wstring TaleLetters = L"идоояоооззыееееььо";

/// Shows a form and waits until it can be worked.
inline HWND Open(Form& form) {
    form.Show();
    return AwaitWindow(form.Name());
}

/// Presses a button with no regard to the mouse or the focus.
inline void Push(HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

inline RECT AreaOf(const forms::Graphic& graphic) {
    const auto [left, top, right, bottom] = graphic.Bounds();
    return {left, top, right, bottom};
}

inline COLORREF ColorAt(const forms::Pixels& picture, int x, int y) {
    const std::uint8_t* const pixel = picture.At(x, y);
    return RGB(pixel[2], pixel[1], pixel[0]);
}

/// Leaves nothing of the program's state to the next test.
class ProgramFixture : public testing::Test {
    void TearDown() override {
        Instance<Form1>.reset();
        Instance<Form2>.reset();
        Instance<Form3>.reset();
        forms::SetScale(1);
    }
};
