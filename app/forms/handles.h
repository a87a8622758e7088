// The system's handle types and their owners, declared here so that no header of ours brings in <windows.h>.
#pragma once

#include <memory>

using HBITMAP = struct HBITMAP__*;
using HDC = struct HDC__*;
using HFONT = struct HFONT__*;
using HICON = struct HICON__*;
using HWND = struct HWND__*;

namespace forms {

struct Release {
    void operator()(HBITMAP bitmap) const;
    void operator()(HDC memoryContext) const;
    void operator()(HFONT font) const;
    void operator()(HICON icon) const;
    void operator()(HWND window) const;
};

template <class Handle>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Release>;

} // namespace forms
