/*
 * Fixes the scale, lets the caller open its first window, then pumps messages until WM_QUIT. An
 * exception inside a window procedure is held there and raised again by the loop, so it ends in
 * the same catch blocks as a failure at the start.
 */
#include "app/forms/run.h"

#include "app/forms/error.h"
#include "app/forms/form.h"
#include "app/forms/win32.h"

namespace forms {
namespace {

constexpr std::wstring_view Self = L"Program";

double ScaleForThisScreen(Size largest) {
    const Owned<HDC> screen{Check(CreateCompatibleDC(nullptr), Self, L"CreateCompatibleDC")};
    RECT native;
    Check(SystemParametersInfoW(SPI_GETWORKAREA, 0, &native, 0), Self, L"SystemParametersInfo");
    const Rect workArea = FromNative(native);
    const Size frame = Form::FrameSize();
    // The limit is for a client area, so the window's frame comes off the work area first.
    return FittingScale(GetDeviceCaps(screen.get(), LOGPIXELSY), largest,
                        {workArea.Width() - frame.width, workArea.Height() - frame.height});
}

void DeliverEvents() {
    // The held failure is raised after each dispatch, before the test for WM_QUIT, so a failure in
    // the last message still counts.
    for (MSG message{}; message.message != WM_QUIT; RaiseHeldFailure()) {
        // GetMessage returns 0 for WM_QUIT and -1 for an error, so only -1 is a failure.
        Check(GetMessageW(&message, nullptr, 0, 0) != -1, Self, L"GetMessage");
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Report(const Error& error) {
    const std::wstring text =
        L"Произошла ошибка, программа будет закрыта.\n\nОбъект: " + error.object + L"\nОперация: " + error.operation;
    MessageBoxW(nullptr, text.c_str(), L"Ошибка", MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

} // namespace

int Run(Size largest, const std::function<void()>& start) {
    try {
        SetScale(ScaleForThisScreen(largest));
        start();
        DeliverEvents();
        return 0;
    } catch (const Error& error) {
        Report(error);
    } catch (const std::exception& error) {
        const std::string_view what = error.what();
        // Each byte becomes one wide character, which keeps ASCII text as it is.
        Report({std::wstring(Self), {what.begin(), what.end()}});
    }
    return 1;
}

} // namespace forms
