/*
 * Drives windows through real input and reads the outcome back from the system and the screen.
 * Press, Type and Click build events that Send puts into the input queue, and Pump then hands this
 * process's windows their messages. Painting, focus and the window manager lag behind, so results
 * are awaited with Eventually, which pumps before each attempt; AwaitWindow and WhenStill are
 * built on it. Screenshot copies from the screen, not from the window, and Require turns an unmet
 * expectation into an exception.
 */
#include "tests/driver.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// EnumWindows passes its LPARAM through untouched, here the address of the caller's vector.
// Returning true keeps the enumeration going.
BOOL CALLBACK Collect(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return true;
}

// For KEYEVENTF_UNICODE the character travels in the scan code field and the virtual key must be
// 0.
INPUT Key(WORD key, DWORD flags, WORD character = 0) {
    return {.type = INPUT_KEYBOARD, .ki = {key, character, flags, 0, 0}};
}

/// Each event brings its own place: under Wine, late news from the X server can move the cursor between two of them.
INPUT Mouse(DWORD flags, const RECT& target) {
    // Absolute mouse positions divide the primary screen into 65536 steps. On a screen 1024 wide,
    // a target from 100 to 300 has its centre at 200, which gives 200 * 65536 / 1024 = 12800.
    const LONG x = (target.left + target.right) / 2 * 0x10000 / GetSystemMetrics(SM_CXSCREEN);
    const LONG y = (target.top + target.bottom) / 2 * 0x10000 / GetSystemMetrics(SM_CYSCREEN);
    return {.type = INPUT_MOUSE, .mi = {x, y, 0, flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 0, 0}};
}

void Send(std::vector<INPUT> inputs) {
    Require(SendInput(inputs.size(), inputs.data(), sizeof(INPUT)) == inputs.size(), "the system to take input");
    Pump();
}

} // namespace

void Require(bool condition, const char* expectation) {
    if (!condition)
        throw std::runtime_error(std::string("Expected ") + expectation);
}

void Pump() {
    // Returns as soon as the queue is empty, without waiting for more. TranslateMessage is what
    // makes WM_CHAR out of key presses, so typing depends on it.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool Eventually(const std::function<bool()>& condition) {
    for (const ULONGLONG deadline = GetTickCount64() + 30'000; GetTickCount64() < deadline; Sleep(1)) {
        Pump();
        if (condition())
            return true;
    }
    return false;
}

std::wstring TextOf(HWND window) {
    std::wstring text(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0), L'\0');
    // The announced length may be more than what is copied, so the text is cut to the count that
    // WM_GETTEXT returns. The extra 1 is for the terminator.
    text.resize(SendMessageW(window, WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data())));
    return text;
}

void SetText(HWND window, const wchar_t* text) {
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

RECT ClientRect(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

RECT PlaceOf(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    // The rectangle is passed as two points, its top left and bottom right corners, and both move
    // from screen to client coordinates.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::vector<HWND> ControlsOf(HWND form, const wchar_t* windowClass) {
    std::vector<HWND> controls;
    for (HWND control = nullptr; (control = FindWindowExW(form, control, windowClass, nullptr));)
        controls.push_back(control);
    return controls;
}

HWND ButtonOf(HWND form, std::wstring_view caption) {
    const HWND button = FindWindowExW(form, nullptr, L"BUTTON", std::wstring(caption).c_str());
    Require(button, "a button with this caption");
    return button;
}

HWND FocusOf(HWND form) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Asks about the thread that owns the form, as GetFocus would answer only for the calling
    // thread. If the call fails, the zeroed structure gives a null focus.
    GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info);
    return info.hwndFocus;
}

std::vector<HWND> VisibleWindows(DWORD process) {
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [&](HWND window) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        return owner != process || !IsWindowVisible(window);
    });
    return windows;
}

bool IsOnScreen(HWND form) {
    return std::ranges::all_of(ControlsOf(form, L"BUTTON"), [](HWND button) {
        return Screenshot(button, {3, 3, 4, 4}).At(0, 0) == Cyan;
    });
}

HWND AwaitWindow(std::wstring_view title, DWORD process) {
    std::vector<HWND> visible;
    // The list is captured by reference, so once the wait succeeds it still holds the one window
    // that met the condition.
    const auto isAlone = [&] {
        visible = VisibleWindows(process);
        return visible.size() == 1 && TextOf(visible[0]) == title;
    };
    Require(Eventually(isAlone), "this window to be the only one");
    const HWND window = visible[0];
    Require(Eventually([&] { return IsOnScreen(window); }), "the window to be painted");
    Require(Eventually([&] { return GetForegroundWindow() == window && FocusOf(window); }), "the window to be active");
    return window;
}

HWND Follow(std::wstring_view caption, std::wstring_view title, DWORD process) {
    Click(ButtonOf(VisibleWindows(process).at(0), caption));
    return AwaitWindow(title, process);
}

void Press(WORD key, WORD modifier) {
    if (modifier)
        Send({Key(modifier, 0), Key(key, 0), Key(key, KEYEVENTF_KEYUP), Key(modifier, KEYEVENTF_KEYUP)});
    else
        Send({Key(key, 0), Key(key, KEYEVENTF_KEYUP)});
}

void Type(std::wstring_view text) {
    for (const wchar_t character : text)
        if (character == L'\t')
            Press(VK_TAB);
        else
            Send({Key(0, KEYEVENTF_UNICODE, character), Key(0, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, character)});
}

void Click(HWND control, int times) {
    RECT rect{};
    // The place is read once, so all clicks land on the same spot even if the first one moves or
    // hides the control.
    GetWindowRect(control, &rect);
    for (int click = 0; click < times; ++click)
        Send({Mouse(MOUSEEVENTF_LEFTDOWN, rect), Mouse(MOUSEEVENTF_LEFTUP, rect)});
}

void Copy(const std::wstring& text) {
    // The clipboard needs movable memory, and GHND also fills it with zeros, so the extra
    // character is already the terminator.
    const HGLOBAL memory = GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t));
    std::ranges::copy(text, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    Require(Eventually([] { return OpenClipboard(nullptr); }), "the clipboard to open");
    // Once SetClipboardData succeeds the system owns the memory, and it must not be freed here.
    Require(EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory) && CloseClipboard(), "the text to be copied");
}

// Each step is awaited on the screen, or the window manager would carry out the first after the second.
void MinimiseAndRestore(HWND form) {
    Require(Eventually([&] { return IsOnScreen(form); }), "the window to be painted");
    RECT button;
    // The button's place is noted in screen coordinates before the window is minimised, so that
    // the desktop can be watched at that very spot afterwards.
    GetWindowRect(ControlsOf(form, L"BUTTON").at(0), &button);
    SendMessageW(form, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Require(Eventually([&] { return Screenshot(GetDesktopWindow(), button).At(3, 3) != Cyan; }),
            "the window to vanish");
    const auto hasReturned = [&] {
        if (IsIconic(form)) // More than once, if late news from the window manager has minimised it again.
            SendMessageW(form, WM_SYSCOMMAND, SC_RESTORE, 0);
        return IsOnScreen(form);
    };
    Require(Eventually(hasReturned), "the window to return");
}

Screenshot::Screenshot(HWND window, const RECT& area)
    : width(area.right - area.left), height(area.bottom - area.top), pixels(width * height) {
    POINT corner{area.left, area.top};
    ClientToScreen(window, &corner);
    // The negative height stores the rows from the top down, as At expects. With 32 bits to a
    // pixel the rows have no padding.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    Require(bitmap, "a bitmap for the screenshot");
    const HDC screen = GetDC(nullptr), memory = CreateCompatibleDC(screen);
    SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, corner.x, corner.y, SRCCOPY);
    // GDI may batch its drawing, so it must finish before the bits are read directly.
    GdiFlush();
    // The top byte of a pixel carries no colour. Clearing it keeps stray values from making equal
    // pictures compare as different.
    std::transform(static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + pixels.size(), pixels.begin(),
                   [](DWORD pixel) { return pixel & 0xFFFFFF; });
    // The context goes first, because a bitmap cannot be deleted while it is selected into one.
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
}

COLORREF Screenshot::At(int x, int y) const {
    // The stored order is red, green, blue from the high byte down, while a COLORREF has red
    // lowest: 0xC0FFFF becomes RGB(192, 255, 255), which is Cyan.
    const DWORD pixel = pixels.at(y * width + x);
    return RGB(pixel >> 16, pixel >> 8, pixel);
}

Screenshot WhenStill(HWND window) {
    Screenshot latest(window);
    const auto isStill = [&] {
        const Screenshot previous = std::exchange(latest, Screenshot(window));
        return previous == latest;
    };
    Require(Eventually(isStill), "the window to come to rest");
    return latest;
}

std::filesystem::path BuiltFile(const wchar_t* name) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    return std::filesystem::path(self).replace_filename(name);
}

Process::Process(const wchar_t* name) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The base class is itself the PROCESS_INFORMATION that the system fills in. If the start
    // fails, the exception leaves the constructor and the destructor does not run, so it never
    // meets unset handles.
    Require(
        CreateProcessW(BuiltFile(name).c_str(), nullptr, nullptr, nullptr, false, 0, nullptr, nullptr, &startup, this),
        "the program to start");
}

Process::~Process() {
    TerminateProcess(hProcess, 1);
    // TerminateProcess only asks for the end. The wait ensures that the program is gone before the
    // next step of a test.
    WaitForSingleObject(hProcess, INFINITE);
    CloseHandle(hThread);
    CloseHandle(hProcess);
}

DWORD Process::ExitCode() const {
    DWORD code = 0;
    Require(GetExitCodeProcess(hProcess, &code), "an exit code");
    return code;
}
