// A failure gives one error box that names the object and the operation, and then a non-zero exit code.
// A paint that the screen refuses is no failure.

#include "app/forms/error.h"
#include "app/forms/run.h"
#include "tests/fixture.h"

#include <algorithm>
#include <utility>

namespace {

// One entry for each error box that was closed, so that a second box for the same failure is
// noticed.
std::vector<std::wstring> reports;

// The timer has no window, so whichever message loop is running calls this, including the error
// box's own. A box that is not visible yet is left for the next tick.
void CALLBACK ReadAndCloseErrorBox(HWND, UINT, UINT_PTR, DWORD) {
    const HWND box = FindWindowW(L"#32770", L"Ошибка");
    if (!box || !IsWindowVisible(box))
        return;
    std::wstring& report = reports.emplace_back();
    for (const HWND part : ControlsOf(box))
        report += TextOf(part);
    EndDialog(box, IDOK);
}

void ExpectReport(std::wstring_view object, std::wstring_view operation, const std::function<void()>& start) {
    reports.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, ReadAndCloseErrorBox);
    // Run does not get past a modal error box until the timer closes it, so the timer must be set
    // before and removed after.
    EXPECT_NE(forms::Run(Form2::ClientSize, start), 0);
    KillTimer(nullptr, timer);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].find(object) != reports[0].npos && reports[0].find(operation) != reports[0].npos)
        << testing::PrintToString(reports[0]);
}

// The message is posted, not sent: it waits in the queue until the loop inside Run takes it, so
// the failure happens there and not in the test's own call.
void PressInEventLoop(const Button& button) {
    PostMessageW(button.Handle(), WM_KEYDOWN, VK_RETURN, 0);
}

using Failure = ProgramFixture;

TEST_F(Failure, InACheckStopsItAtThatRow) {
    Form2 form({});
    // Only the system's window goes, the object stays. The check marks rows 1 and 2, then fails on
    // reading row 3, so Labels[3] and Labels[4] remain empty.
    DestroyWindow(form.Text3.Handle());
    ExpectReport(L"Form2.Text3", L"Text", [&] { PressInEventLoop(form.Command1); });
    EXPECT_EQ(form.Labels[2].Caption(), Wrong);
    EXPECT_EQ(form.Labels[3].Caption(), L"");
    EXPECT_EQ(form.Labels[4].Caption(), L"");
}

TEST_F(Failure, InASwitchSkipsTheLaterSteps) {
    // A Form2 whose window is already gone makes the hiding step fail. By then Form1 has been
    // hidden, and Form3 has not been made.
    DestroyWindow(Instance<Form2>.emplace(Handler{}).Handle());
    ExpectReport(L"Form2", L"Hide", [] {
        Start();
        PressInEventLoop(Instance<Form1>->Command2);
    });
    EXPECT_FALSE(IsWindowVisible(Instance<Form1>->Handle()));
    EXPECT_FALSE(Instance<Form3>);
}

TEST_F(Failure, OfAPictureThatCannotBeDecoded) {
    ExpectReport(L"BrokenPicture", L"CreateDecoder", [] {
        Form form(Frame(L"Form", {1500, 1500}, AccentColor));
        Image image(form, {.place = {0, 0, 150, 150}, .picture = {L"BrokenPicture"}});
    });
}

TEST_F(Failure, OfTheStandardLibraryInAHandler) {
    Form2 form([] { throw std::bad_alloc(); });
    ExpectReport(L"Program", L"bad_alloc", [&] { PressInEventLoop(form.Command2); });
}

/// The slot through which this executable calls a function of the system, made writable.
void*& ImportOf(const wchar_t* library, const char* function) {
    // A module's handle is its base address in memory, and the headers give the import table as an
    // offset from it. The slot is found by comparing its contents with the function's real
    // address.
    const auto image = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto headers = reinterpret_cast<IMAGE_NT_HEADERS*>(image + PIMAGE_DOS_HEADER(image)->e_lfanew);
    const auto [start, size] = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
    const std::span slots(reinterpret_cast<void**>(image + start), size / sizeof(void*));
    const auto address = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(library), function));
    const auto slot = std::ranges::find(slots, address);
    DWORD protection;
    // The order matters: the slot is dereferenced only after it is known to exist. VirtualProtect
    // also fails unless it has somewhere to put the old protection.
    Require(slot != slots.end() && VirtualProtect(&*slot, sizeof(void*), PAGE_READWRITE, &protection), "an import");
    return *slot;
}

BOOL WINAPI NoCopy(HDC, int, int, int, int, HDC, int, int, DWORD) {
    return false;
}

HDC WINAPI NoContext(HWND, PAINTSTRUCT*) {
    return nullptr;
}

/// What `change` does to `window` goes unpainted under the `refusal`, and shows when any part of it is next painted.
void ExpectPaintSkipped(void*& slot, auto* refusal, HWND window, const std::function<void()>& change) {
    const Screenshot before = WhenStill(window);
    void* const system = std::exchange(slot, reinterpret_cast<void*>(refusal));
    change();
    // Forces the paint to happen now, while the refusal is still in the slot.
    UpdateWindow(window);
    // The slot must be restored before the next screenshot, since Screenshot calls BitBlt too,
    // possibly through this same slot.
    slot = system;
    EXPECT_NO_THROW(forms::RaiseHeldFailure());
    ASSERT_FALSE(GetUpdateRect(window, nullptr, false)) << "it would be tried over and over";
    EXPECT_TRUE(WhenStill(window) == before);

    // A single pixel is invalidated, far less than the change covers, so the change can show only
    // if the paint redraws more than it was asked for. The full repaint that follows must then add
    // nothing.
    const RECT corner{0, 0, 1, 1};
    InvalidateRect(window, &corner, false);
    ASSERT_TRUE(Eventually([&] { return Screenshot(window) != before; }));
    const Screenshot after = WhenStill(window);
    InvalidateRect(window, nullptr, false);
    EXPECT_TRUE(WhenStill(window) == after);
}

TEST(RefusedPaint, IsSkippedAndTheNextShowsEverything) {
    Form2 form({});
    const HWND window = Open(form);
    void*& copy = ImportOf(L"gdi32", "BitBlt");
    void*& beginPaint = ImportOf(L"user32", "BeginPaint");
    ExpectPaintSkipped(copy, NoCopy, window, [&] { form.Labels[1].SetCaption(Right); });
    ExpectPaintSkipped(beginPaint, NoContext, window, [&] { form.Labels[2].SetCaption(Wrong); });
    // Without the focus the button is drawn differently, which serves as the change to be painted.
    ExpectPaintSkipped(copy, NoCopy, form.Command1.Handle(), [] { SetFocus(nullptr); });
}

} // namespace
