/*
 * Builds each window the first time `The` is asked for it, handing it its navigation callbacks,
 * and switches by showing one window and hiding the others.
 */
#include "app/switching.h"

namespace {

void OpenRebuses();
void OpenTale();
void BackToMain();

template <class Window>
Window& The() {
    if (Instance<Window>)
        return *Instance<Window>;
    if constexpr (std::is_same_v<Window, Form1>)
        return Instance<Window>.emplace(OpenRebuses, OpenTale);
    else
        return Instance<Window>.emplace(BackToMain);
}

void OpenRebuses() {
    The<Form1>().Hide();
    The<Form2>().Show();
}

// Hiding goes through `The` as well, so this also builds Form2 if it has not been opened yet.
void OpenTale() {
    The<Form1>().Hide();
    The<Form2>().Hide();
    The<Form3>().Show();
}

void BackToMain() {
    The<Form1>().Show();
    The<Form2>().Hide();
    The<Form3>().Hide();
}

} // namespace

void Start() {
    The<Form1>().Show();
}
