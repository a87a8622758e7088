// One window at a time, each made once, and each as the pupil left it.

#include "tests/fixture.h"

namespace {

using Switching = ProgramFixture;

// Follows the buttons from window to window and checks that a form, once made, is the same one on
// every return. Walk does this from a list of steps, each naming the button to press, the window
// that must then show and how many forms must exist by then. The other tests change texts, focus,
// place or size, leave the window and look again after coming back. Start has to run first, as it
// brings up the main window that everything else begins from.
struct Step {
    const wchar_t* button;
    const wchar_t* visible;
    int existing;
};

void Walk(std::initializer_list<Step> steps) {
    // The double negation turns each pointer into 0 or 1, so the sum is the number of forms made
    // so far.
    const auto existing = [] { return !!Instance<Form1> + !!Instance<Form2> + !!Instance<Form3>; };
    Start();
    std::map<std::wstring, HWND> firstSeen{{L"Form1", AwaitWindow(L"Form1")}};
    EXPECT_EQ(existing(), 1);
    for (const Step& step : steps) {
        const HWND window = Follow(step.button, step.visible);
        EXPECT_EQ(existing(), step.existing);
        // emplace keeps an entry that is already there. The first visit therefore compares the
        // window with itself, and later ones with the handle seen first, so a form made anew
        // fails.
        EXPECT_EQ(window, firstSeen.emplace(step.visible, window).first->second);
    }
}

TEST_F(Switching, RebusesFirst) {
    Walk({{L"Ребусы", L"Form2", 2},
          {L"BACK", L"Form1", 3},
          {L"Ребусы", L"Form2", 3},
          {L"BACK", L"Form1", 3},
          {L"Вставь пропущенные", L"Form3", 3},
          {L"BACK", L"Form1", 3}});
}

TEST_F(Switching, TaleFirst) {
    // Here the first step goes from one form to three, as opening the tale brings Form2 into being
    // too.
    Walk({{L"Вставь пропущенные", L"Form3", 3}, {L"BACK", L"Form1", 3}, {L"Ребусы", L"Form2", 3}});
}

TEST_F(Switching, KeepsContentsAndFocus) {
    Start();
    AwaitWindow(L"Form1");
    // Three tabs lead to Text2, where the "!" lands before the existing text instead of replacing
    // it.
    Type(L"\t\t\t!");
    Follow(L"Ребусы", L"Form2");
    Type(L"\tШаровары");
    Click(Instance<Form2>->Command1.Handle());
    Follow(L"BACK", L"Form1");
    EXPECT_EQ(GetFocus(), Instance<Form1>->Command1.Handle());

    Follow(L"Вставь пропущенные", L"Form3");
    EXPECT_EQ(GetFocus(), Instance<Form3>->Command10.Handle()) << "the first focus, though it was made hidden";
    Type(L"\tи");
    Click(Instance<Form3>->Command6.Handle());
    Follow(L"BACK", L"Form1");
    EXPECT_EQ(GetFocus(), Instance<Form1>->Command2.Handle());
    EXPECT_EQ(Instance<Form1>->Text2.Text(), L"!Мой проект на Tarnivel) )");

    Follow(L"Вставь пропущенные", L"Form3");
    EXPECT_EQ(Instance<Form3>->LetterBoxes[1].Text(), L"и");
    // One right letter of 18 gives one "П" and the lowest grade.
    EXPECT_EQ(Instance<Form3>->Label2.Caption(), L"П" + std::wstring(17, L'н'));
    EXPECT_EQ(Instance<Form3>->Label3.Caption(), L"2");
    Follow(L"BACK", L"Form1");

    Follow(L"Ребусы", L"Form2");
    // Command2 is the button that led away from this form, so it had the focus last.
    EXPECT_EQ(GetFocus(), Instance<Form2>->Command2.Handle());
    EXPECT_EQ(Instance<Form2>->Text1.Text(), L"Шаровары");
    EXPECT_EQ(Instance<Form2>->Labels[1].Caption(), Right);
}

TEST_F(Switching, KeepsPlaceAndSize) {
    Start();
    const HWND window = AwaitWindow(L"Form1");
    const auto isWhereItWasPut = [&] {
        // A RECT holds edges and not sizes, so the width and height are added to the corner.
        const RECT wanted{120, 60, 120 + 900, 60 + 690};
        RECT actual;
        return GetWindowRect(window, &actual) && EqualRect(&actual, &wanted);
    };
    MoveWindow(window, 120, 60, 900, 690, true);
    AwaitWindow(L"Form1");
    Follow(L"Ребусы", L"Form2");
    Follow(L"BACK", L"Form1");
    EXPECT_TRUE(Eventually(isWhereItWasPut));
}

} // namespace
