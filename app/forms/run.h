// The life of a program: choosing the scale, the event loop, and the report of a failure.
#pragma once

#include "app/forms/geometry.h"

#include <functional>

namespace forms {

/// Scales the forms so that a client area of `largest` twips has room on the screen, calls `start` to show the first
/// of them, and delivers events until one is closed. Returns the exit code: 0, or 1 after reporting a failure.
int Run(Size largest, const std::function<void()>& start);

} // namespace forms
