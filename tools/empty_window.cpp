// The benchmark's yardstick: a window as large as the program's main window, with nothing in it.

#include <windows.h>

int main() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hbrBackground = CreateSolidBrush(RGB(192, 255, 255));
    windowClass.lpszClassName = L"Empty";
    RegisterClassW(&windowClass);

    RECT frame{0, 0, 982, 680};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, false);
    const HWND window =
        CreateWindowW(L"Empty", L"Empty", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, SW_SHOW,
                      frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
    for (MSG message; IsWindow(window) && GetMessageW(&message, nullptr, 0, 0);)
        DispatchMessageW(&message);
}
