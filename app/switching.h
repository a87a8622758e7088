// The three windows, and the buttons' ways from one to another.
#pragma once

#include "app/form1.h"
#include "letters/form3.h"
#include "rebus/form2.h"

#include <optional>

/// The one instance of each window: empty until the window is first shown or hidden, then kept to the end of the run.
template <class Window>
inline std::optional<Window> Instance;

/// Shows the main window.
void Start();
