// The tab orders, the focus, and what presses a button.

#include "tests/fixture.h"

#include <ranges>

namespace {

// The text is compared around each Tab to show that the key moves the focus and types nothing.
// After the last Tab the focus has wrapped round to the first control, so the first Shift+Tab must
// lead to the last one, and the order is walked in reverse.
void ExpectTabOrder(Form& form, const std::vector<const forms::Window*>& order) {
    Open(form);
    for (const forms::Window* control : order) {
        EXPECT_EQ(GetFocus(), control->Handle()) << testing::PrintToString(control->Name());
        const std::wstring text = TextOf(control->Handle());
        Press(VK_TAB);
        EXPECT_EQ(TextOf(control->Handle()), text);
    }
    for (const forms::Window* control : order | std::views::reverse) {
        Press(VK_TAB, VK_SHIFT);
        EXPECT_EQ(GetFocus(), control->Handle()) << "back to " << testing::PrintToString(control->Name());
    }
}

TEST(TabOrder, MainWindow) {
    Form1 form({}, {});
    ExpectTabOrder(form, {&form.Command1, &form.Command2, &form.Text1, &form.Text2});
}

TEST(TabOrder, RebusQuiz) {
    Form2 form({});
    ExpectTabOrder(form, {&form.Command1, &form.Text1, &form.Text2, &form.Text3, &form.Text4, &form.Command2,
                          &form.Text5, &form.Text6, &form.Text7, &form.Text8[0], &form.Text8[1], &form.Text8[2],
                          &form.Text8[3], &form.Text8[4], &form.Text8[5], &form.Text8[6], &form.Text9});
}

TEST(TabOrder, Tale) {
    Form3 form({});
    std::vector<const forms::Window*> order{&form.Command10};
    for (int number = 1; number <= 18; ++number)
        order.push_back(&form.LetterBoxes[number]);
    order.insert(order.end(), {&form.Command6, &form.Text19, &form.Command7, &form.Text20});
    ExpectTabOrder(form, order);
}

TEST(Focus, ReturnsAfterMinimisingAndAfterAnotherProgram) {
    Form2 form({});
    const HWND window = Open(form);
    Click(form.Text6.Handle());

    MinimiseAndRestore(window);
    AwaitWindow(L"Form2");
    EXPECT_EQ(GetFocus(), form.Text6.Handle());

    {
        const Process other;
        other.Await(L"Form1");
        // GetFocus answers for this thread alone, so it turns null once the other program has
        // taken the keys. The end of the block then stops that program.
        ASSERT_TRUE(Eventually([] { return !GetFocus(); }));
    }
    SetForegroundWindow(window);
    AwaitWindow(L"Form2");
    EXPECT_EQ(GetFocus(), form.Text6.Handle());
}

TEST(Buttons, ArePressedBySpaceEnterAndEveryClick) {
    int presses = 0;
    Form2 form([&] { ++presses; });
    Open(form);
    // The second click comes fast enough to count as a double click, and it must still press the
    // button. The clicks also leave the focus on it for the keys below.
    Click(form.Command2.Handle(), 2);
    EXPECT_EQ(presses, 2);
    Press(VK_SPACE);
    EXPECT_EQ(presses, 3);
    Press(VK_RETURN);
    EXPECT_EQ(presses, 4);
    Press(VK_ESCAPE);
    EXPECT_EQ(presses, 4);
}

WNDPROC systemEdit;
std::wstring charactersPassedOn;

LRESULT CALLBACK WatchedEdit(HWND box, UINT id, WPARAM wParam, LPARAM lParam) {
    // Notes the characters that get as far as the system's procedure. One that the box deals with
    // itself does not appear here.
    if (id == WM_CHAR)
        charactersPassedOn += static_cast<wchar_t>(wParam);
    return CallWindowProcW(systemEdit, box, id, wParam, lParam);
}

// A test cannot hear the beep, so it watches what reaches the system's EDIT.
TEST(Enter, IsSilentInAOneLineBoxAndStartsALineInTheNote) {
    const forms::Owned<HWND> anyEdit{CreateWindowW(L"EDIT", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
    // A new class procedure applies only to windows created afterwards, and the class can be
    // reached only through one of its windows, hence anyEdit. The former procedure is returned.
    const auto giveNewEdits = [&](WNDPROC procedure) {
        return reinterpret_cast<WNDPROC>(SetClassLongPtrW(anyEdit.get(), GCLP_WNDPROC, LONG_PTR(procedure)));
    };
    systemEdit = giveNewEdits(WatchedEdit);
    Form3 form({});
    // Put back once the form has its boxes, which keep the watching procedure.
    giveNewEdits(systemEdit);
    Open(form);

    // The tab moves from Command10 to the first letter box. Neither it nor the Enter may show up
    // among the noted characters.
    Type(L"\tи");
    Press(VK_RETURN);
    EXPECT_EQ(charactersPassedOn, L"и");

    SetFocus(form.Text19.Handle());
    Press(VK_RETURN);
    EXPECT_TRUE(form.Text19.Text().starts_with(L"\r\n!!!"));
}

} // namespace
