// The built ryaba.exe itself, worked from outside.

#include "tests/fixture.h"

#include <algorithm>
#include <random>

namespace {

// Starts the built program as a process of its own and works it through real keys and clicks or
// through window messages. Await and Follow find its windows by title, and painted results are
// compared with screenshots that Result takes of forms in the test process. As the program answers
// in its own time, most outcomes are waited for with Eventually rather than read at once.
// ExpectCleanExit closes the runs that end the program: the process must be gone and must have
// returned 0.
void ExpectCleanExit(const Process& program) {
    EXPECT_TRUE(Eventually([&] { return program.ExitCode() != STILL_ACTIVE; }));
    EXPECT_EQ(program.ExitCode(), 0u);
}

/// Another process's labels cannot be read, so they are held against the same captions on a form of this process.
class Result {
public:
    Result(Form& form, const std::vector<std::pair<Label*, std::wstring>>& captions) {
        for (const auto& [label, caption] : captions)
            label->SetCaption(caption);
        // All captions are set before the form opens, so one showing serves for every shot.
        const HWND window = Open(form);
        for (const auto& [label, caption] : captions) {
            RECT area = AreaOf(*label);
            area.left += 2; // An answer box lies over the edge of its verdict.
            labels.emplace_back(area, Screenshot(window, area));
        }
        // Hidden again so that this form does not stand in the way of the program's own windows.
        form.Hide();
    }

    bool ShowsOn(HWND window) const {
        return std::ranges::all_of(labels,
                                   [&](const auto& label) { return Screenshot(window, label.first) == label.second; });
    }

private:
    std::vector<std::pair<RECT, Screenshot>> labels;
};

class Program : public testing::Test {
protected:
    /// From the main window through both exercises, with one slip in each; ends on the tale.
    void DoBothExercises() {
        const HWND quiz = program.Follow(L"Ребусы", L"Form2");
        // This click is for the focus: typing then starts from the check button, whatever had the
        // focus before. That matters after the rough hands, which leave it anywhere.
        Click(ButtonOf(quiz, L"ПРОВЕРЬ СЕБЯ:)"));
        // The slip is "Дубленка", written without its "ё". The double tab passes over a control
        // that lies between the fourth and the fifth answer box.
        Type(L"\tШаровары\tДубленка\tМагнитофон\tГамак\t\tКошёлка\tТелевизор\tПылесос");
        Click(ButtonOf(quiz, L"ПРОВЕРЬ СЕБЯ:)"));
        EXPECT_TRUE(Eventually([&] { return verdicts.ShowsOn(quiz); }));
        program.Follow(L"BACK", L"Form1");

        const HWND tale = program.Follow(L"Вставь пропущенные", L"Form3");
        // Empties the boxes and also fixes where the tabbing starts.
        Click(ButtonOf(tale, L"Попробуй еще раз:)"));
        Type(L"\t\t");
        // "ы" takes the place of the first letter and the other 17 are right, which gives one "н",
        // seventeen "П" and still a "5".
        for (const wchar_t letter : L"ы" + TaleLetters.substr(1))
            Type(std::wstring{L'\t', letter});
        // Moves on from the last box to the check button, which Space then presses, so this check
        // is done without the mouse.
        Press(VK_TAB);
        Press(VK_SPACE);
        EXPECT_TRUE(Eventually([&] { return marks.ShowsOn(tale); }));
    }

    // Members are built in this order: the forms before the Results that photograph them, and the
    // program last, when both forms are hidden again.
    Form2 form2{{}};
    Form3 form3{{}};
    const Result verdicts{form2, {{&form2.Labels[1], Right}, {&form2.Labels[2], Wrong}, {&form2.Labels[7], Right}}};
    const Result marks{form3, {{&form3.Label2, L"н" + std::wstring(17, L'П')}, {&form3.Label3, L"5"}}};
    const Process program;
};

TEST_F(Program, TakesAPupilThroughBothExercises) {
    program.Await(L"Form1");
    DoBothExercises();
    Press(VK_F4, VK_MENU);
    ExpectCleanExit(program);
}

TEST_F(Program, IgnoresEnterAndEscInEveryTextBoxOfTheTale) {
    program.Await(L"Form1");
    const HWND tale = program.Follow(L"Вставь пропущенные", L"Form3");
    const Screenshot unchecked(tale, AreaOf(form3.Label2));
    for (const HWND box : ControlsOf(tale, L"EDIT")) {
        Click(box);
        Press(VK_RETURN);
        Press(VK_ESCAPE);
        // Keys are handled in the order they come, so once the "#" is in the box, Enter and Esc
        // have been dealt with as well. Without it the checks below could run too early to prove
        // anything.
        Type(L"#");
        ASSERT_TRUE(Eventually([&] { return TextOf(box).find(L'#') != std::wstring::npos; }));
    }
    EXPECT_EQ(program.Await(L"Form3"), tale);
    EXPECT_TRUE(Screenshot(tale, AreaOf(form3.Label2)) == unchecked);
    EXPECT_EQ(TextOf(ControlsOf(tale, L"EDIT").at(2)), L"#");
}

TEST(Closing, AnyWindowEndsTheProgram) {
    const std::pair<const wchar_t*, const wchar_t*> quiz{L"Ребусы", L"Form2"}, tale{L"Вставь пропущенные", L"Form3"},
        back{L"BACK", L"Form1"};
    // Each way is the list of buttons to press before closing. The empty one closes the main
    // window at once; the longer ones close a window while others exist but are hidden.
    for (const auto& way : std::vector<std::vector<std::pair<const wchar_t*, const wchar_t*>>>{
             {}, {quiz}, {quiz, back}, {quiz, back, quiz}, {tale}}) {
        const Process program;
        HWND window = program.Await(L"Form1");
        for (const auto& [caption, title] : way)
            window = program.Follow(caption, title);
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        ExpectCleanExit(program);
    }
}

HWND GiveFullSize(HWND form) {
    // Undoes the random sizes, which can be as small as nothing, so that real clicks can reach the
    // controls again.
    MoveWindow(form, 0, 0, 1000, 730, true);
    return form;
}

/// Sends its input straight to the controls, so each strike ends before the next and none strays onto the desktop.
class RoughHands {
public:
    void Strike(HWND form) {
        const std::vector controls = ControlsOf(form);
        const HWND control = controls[Below(controls.size())];
        // Out of 100 strikes, 25 are clicks, 69 keys, 2 pastes, 3 moves and 1 a minimising. Three
        // clicks in four go to a control and the rest to the form itself.
        const int choice = Below(100);
        if (choice < 25)
            ClickSomewhereIn(Below(4) ? control : form);
        else if (choice < 94)
            PressSomeKey(FocusOf(form) ? FocusOf(form) : control);
        else if (choice < 96)
            SendMessageW(control, WM_PASTE, 0, 0);
        else if (choice < 99)
            MoveWindow(form, Below(400), Below(100), Below(1400), Below(900), true);
        else
            MinimiseAndRestore(GiveFullSize(form));
    }

private:
    // Gives 0 to limit - 1, so the limit must be above zero.
    int Below(int limit) { return random() % limit; }

    void ClickSomewhereIn(HWND window) {
        const RECT client = ClientRect(window);
        // The added 1 keeps the limit above zero when the window has no client area left, and lets
        // a click land just past the edge.
        const int x = Below(client.right + 1), y = Below(client.bottom + 1);
        SendMessageW(window, Below(5) ? WM_LBUTTONDOWN : WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    void PressSomeKey(HWND control) {
        constexpr std::pair<int, wchar_t> keys[] = {{VK_TAB, L'\t'},  {VK_RETURN, L'\r'}, {VK_ESCAPE, 27},
                                                    {VK_SPACE, L' '}, {VK_BACK, L'\b'},   {VK_DELETE, 0},
                                                    {VK_LEFT, 0},     {VK_HOME, 0},       {'O', L'щ'},
                                                    {'J', L'о'},      {'Z', L'Z'},        {'Z', 26 /* undo */}};
        const auto [key, character] = keys[Below(std::size(keys))];
        // A key sent straight to the control does not pass through the message loop, which would
        // otherwise make the character, so WM_CHAR is sent separately. A 0 in the table marks a
        // key without one.
        SendMessageW(control, WM_KEYDOWN, key, 0);
        if (character)
            SendMessageW(control, WM_CHAR, character, 0);
        SendMessageW(control, WM_KEYUP, key, 0);
    }

    // The fixed seed gives the same sequence of numbers in every run.
    std::mt19937 random{1};
};

TEST_F(Program, SurvivesRoughHands) {
    const HWND main = program.Await(L"Form1");
    // What WM_PASTE will insert: a very long text with a surrogate pair, a line break and a
    // combining mark.
    Copy(std::wstring(5000, L'ы') + L" \U0001F414\r\nи\u0306");
    RoughHands hands;
    std::map<HWND, int> strikes;
    for (int count = 0; count < 4000; ++count) {
        const std::vector visible = VisibleWindows(program.dwProcessId);
        // Also guards visible[0] below. A message box of the program would count as a second
        // window and stop the test.
        ASSERT_EQ(visible.size(), 1u) << "after " << count << " strikes";
        ++strikes[visible[0]];
        hands.Strike(visible[0]);
    }

    // Three handles mean that every form was reached and that none was made anew under another
    // handle.
    ASSERT_EQ(strikes.size(), 3u);
    for (const auto& [form, count] : strikes) {
        EXPECT_GT(count, 200);
        // The exercises type into the boxes without clearing them all first, so leftovers would
        // spoil the answers.
        for (const HWND box : ControlsOf(form, L"EDIT"))
            SetText(box, L"");
        GiveFullSize(form);
    }
    if (const HWND visible = VisibleWindows(program.dwProcessId).at(0); visible != main)
        Push(ButtonOf(visible, L"BACK"));
    program.Await(L"Form1");
    DoBothExercises();
}

} // namespace
