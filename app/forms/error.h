// Every failure of the forms layer is an Error, and every Error ends in the one report of `Run`.
#pragma once

#include <string>
#include <string_view>

namespace forms {

struct Error {
    std::wstring object;
    std::wstring operation;
};

/// Passes on the result of a system call, unless it is null, zero or false.
template <class Result>
Result Check(Result result, std::wstring_view object, std::wstring_view operation) {
    if (!result)
        throw Error{std::wstring(object), std::wstring(operation)};
    return result;
}

/// An exception must not unwind through the system's stack frames. Code that the system calls catches it and keeps it
/// with `HoldFailure`; once the system has returned to us, `RaiseHeldFailure` throws it again.
void HoldFailure() noexcept;
void RaiseHeldFailure();

} // namespace forms
