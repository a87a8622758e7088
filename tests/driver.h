// Works real windows as a person would, whether they belong to this process or to another.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// Throws unless the condition holds.
void Require(bool condition, const char* expectation);
/// Delivers this process's pending events.
void Pump();
/// Pumps until `condition` holds. Returns false if it has not by a generous deadline.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

std::wstring TextOf(HWND window);
void SetText(HWND window, const wchar_t* text);
RECT ClientRect(HWND window);
/// The outer edges of a control in the client area of its form.
RECT PlaceOf(HWND control);
/// In stacking order, the topmost first: all of them, or those of one class such as "EDIT".
std::vector<HWND> ControlsOf(HWND form, const wchar_t* windowClass = nullptr);
HWND ButtonOf(HWND form, std::wstring_view caption);
HWND FocusOf(HWND form);
std::vector<HWND> VisibleWindows(DWORD process = GetCurrentProcessId());
/// The window manager shows a window some time after the program does. Its buttons tell it from the one before.
bool IsOnScreen(HWND form);
/// Waits until the window with this title is the only one, is painted on the screen and takes the keys.
HWND AwaitWindow(std::wstring_view title, DWORD process = GetCurrentProcessId());
/// Clicks a button of the one visible window and waits for the window that it leads to.
HWND Follow(std::wstring_view caption, std::wstring_view title, DWORD process = GetCurrentProcessId());

// Input goes through the system's queue, as that of a keyboard and a mouse does.
void Press(WORD key, WORD modifier = 0);
void Type(std::wstring_view text);
void Click(HWND control, int times = 1);
void Copy(const std::wstring& text);
void MinimiseAndRestore(HWND form);

constexpr COLORREF Cyan = RGB(192, 255, 255);
// Where the two checks show their results, at 96 dots per inch.
constexpr RECT LastVerdictArea{355, 600, 673, 649}, MarksArea{16, 568, 465, 609};

/// What the screen shows of a window's client area, or of a part of it.
struct Screenshot {
    Screenshot(HWND window, const RECT& area);
    explicit Screenshot(HWND window) : Screenshot(window, ClientRect(window)) {}

    COLORREF At(int x, int y) const;
    bool operator==(const Screenshot&) const = default;

    int width, height;
    std::vector<DWORD> pixels; ///< 0xRRGGBB, row by row from the top.
};

/// The window once two screenshots in a row are the same.
Screenshot WhenStill(HWND window);

/// A file in the folder of this executable.
std::filesystem::path BuiltFile(const wchar_t* name);

/// A running program. It is ended with this object at the latest.
class Process : public PROCESS_INFORMATION {
public:
    explicit Process(const wchar_t* name = L"ryaba.exe");
    Process(const Process&) = delete;
    ~Process();

    HWND Await(std::wstring_view title) const { return AwaitWindow(title, dwProcessId); }
    HWND Follow(std::wstring_view caption, std::wstring_view title) const {
        return ::Follow(caption, title, dwProcessId);
    }
    /// STILL_ACTIVE while it runs.
    DWORD ExitCode() const;
};
