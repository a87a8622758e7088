#include "app/forms/error.h"

#include "app/forms/win32.h"

#include <exception>
#include <utility>

namespace forms {
namespace {

std::exception_ptr held;

} // namespace

void HoldFailure() noexcept {
    if (held)
        return; // The first failure is the cause; later ones are its consequences.
    held = std::current_exception();
    PostMessageW(nullptr, WM_NULL, 0, 0); // Wakes the event loop, which may be waiting inside GetMessage.
}

void RaiseHeldFailure() {
    if (held)
        std::rethrow_exception(std::exchange(held, nullptr));
}

} // namespace forms
