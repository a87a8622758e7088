// A failure gives one error box that names the object and the operation, and then a non-zero exit code.

#include "app/forms/run.h"
#include "tests/fixture.h"

namespace {

std::vector<std::wstring> reports;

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
    EXPECT_NE(forms::Run(Form2::ClientSize, start), 0);
    KillTimer(nullptr, timer);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].find(object) != reports[0].npos && reports[0].find(operation) != reports[0].npos)
        << testing::PrintToString(reports[0]);
}

void PressInEventLoop(const Button& button) {
    PostMessageW(button.Handle(), WM_KEYDOWN, VK_RETURN, 0);
}

using Failure = ProgramFixture;

TEST_F(Failure, InACheckStopsItAtThatRow) {
    Form2 form({});
    DestroyWindow(form.Text3.Handle());
    ExpectReport(L"Form2.Text3", L"Text", [&] { PressInEventLoop(form.Command1); });
    EXPECT_EQ(form.Labels[2].Caption(), Wrong);
    EXPECT_EQ(form.Labels[3].Caption(), L"");
    EXPECT_EQ(form.Labels[4].Caption(), L"");
}

TEST_F(Failure, InASwitchSkipsTheLaterSteps) {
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

} // namespace
