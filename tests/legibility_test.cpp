// Every text shows whole and every box sits on its gap, at each of the usual scales. Judged by the pixels.

#include "tests/fixture.h"

#include <algorithm>
#include <set>

namespace {

// The scale is set before a test builds its form, as the layout depends on it: 120 dots per inch
// give 120 / 96 = 1.25. The fixture sets it back to 1 afterwards.
class Legibility : public ProgramFixture, public testing::WithParamInterface<int> {
    void SetUp() override { forms::SetScale(GetParam() / 96.0); }
};

INSTANTIATE_TEST_SUITE_P(DotsPerInch, Legibility, testing::Values(96, 120, 144), testing::PrintToStringParamName());

// Green alone separates dark from light here: Cyan and white have 255 and are background, black
// has 0 and is ink. Pale pixels at the edge of a letter do not count.
bool IsInk(COLORREF color) {
    return GetGValue(color) < 160;
}

// The right and bottom edges are excluded, so an empty area has no ink.
bool HasInk(const Screenshot& shot, const RECT& area) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (IsInk(shot.At(x, y)))
                return true;
    return false;
}

/// The blanks of at least `minimumWidth` between the letters of each display line, in reading order.
std::vector<RECT> Blanks(const Screenshot& shot, const RECT& label, int pitch, int minimumWidth) {
    std::vector<RECT> blanks;
    // Only lines that fit completely are examined. With a pitch of 29 and a label 100 high they
    // start at 0, 29 and 58.
    for (int top = label.top; top + pitch <= label.bottom; top += pitch) {
        int lastInk = -1;
        for (int x = label.left; x < label.right; ++x) {
            if (!HasInk(shot, {x, top, x + 1, top + pitch}))
                continue;
            // With ink in columns 40 and 60 and a minimum of 15, the difference of 20 gives a
            // blank from 41 up to but not including 60. As lastInk starts at -1, the margin before
            // the first letter is no blank, nor is the one after the last.
            if (lastInk >= 0 && x - lastInk > minimumWidth)
                blanks.push_back({lastInk + 1, top, x, top + pitch});
            lastInk = x;
        }
    }
    return blanks;
}

TEST_P(Legibility, BoxesSitOnTheirGapsInAnyFace) {
    constexpr forms::Face serif[] = {{L"Liberation Serif"}, {L"Times New Roman"}};
    std::set<int> placesOfLastBox;
    for (const Font& font : {Font{SansSerif, 18}, Font{Narrow, 18}, Font{serif, 18}}) {
        Form3 form({}, font);
        // The boxes would cover the gaps that are to be measured in the label beneath them.
        for (int number = 1; number <= 18; ++number)
            ShowWindow(form.LetterBoxes[number].Handle(), SW_HIDE);
        const int space = forms::Typeface(font).Width(L" ");
        // A gap must be at least three and a half spaces wide, so the ordinary space between two
        // words is passed over. A space of 5 pixels makes the limit 35 / 2 = 17.
        const std::vector gaps =
            Blanks(Screenshot(Open(form)), AreaOf(form.Label1), forms::ToPixels(440), space * 7 / 2);
        // The loop below indexes gaps by the box's number, so the test must stop here if the count
        // is wrong.
        ASSERT_EQ(gaps.size(), 18u);
        for (int number = 1; number <= 18; ++number) {
            SCOPED_TRACE(number);
            const RECT box = PlaceOf(form.LetterBoxes[number].Handle()), gap = gaps[number - 1];
            EXPECT_GE(box.left, gap.left);
            EXPECT_LE(box.right, gap.right);
            EXPECT_GE(box.right - box.left, std::min(forms::ToPixels(375), 4 * space));
            // A box reaches a little above its line and a little below it. The tolerance of 40
            // twips leaves room for rounding and for differences between the faces.
            EXPECT_NEAR(gap.top - box.top, forms::ToPixels(80), forms::ToPixels(40));
            EXPECT_NEAR(box.bottom - gap.bottom, forms::ToPixels(95), forms::ToPixels(40));
        }
        // If a face were missing and another took its place, two of these positions would agree
        // and the set would be smaller than 3.
        placesOfLastBox.insert(gaps.back().left);
    }
    EXPECT_EQ(placesOfLastBox.size(), 3u) << "the faces must really differ";
}

// A blinking caret would count as ink at random. Each HideCaret needs its ShowCaret, because the
// system counts how often a caret was hidden.
Screenshot WithoutCaret(HWND box) {
    HideCaret(box);
    InvalidateRect(box, nullptr, true);
    Pump();
    const Screenshot shot(box);
    ShowCaret(box);
    return shot;
}

// Subtracting the ink of the empty box removes its border and leaves that of the letter.
int InkAdded(const Screenshot& before, const Screenshot& after) {
    return std::ranges::count_if(after.pixels, IsInk) - std::ranges::count_if(before.pixels, IsInk);
}

TEST_P(Legibility, AnyLetterStaysInViewInAnyBox) {
    Form3 form({});
    TextBox roomy(form, {.name = L"Roomy", .place = {240, 9240, 1500, 615}, .tab = 99, .font = {SansSerif, 24}});
    Open(form);
    // The lesser of the ink with the focus and without. A slip is a second letter, typed and rubbed out again.
    const auto inkOf = [&](TextBox& box, wchar_t letter, bool slip) {
        // Taken before the letter arrives, and used for both measurements, with the focus and
        // without.
        const Screenshot empty = WithoutCaret(box.Handle());
        SetFocus(box.Handle());
        // The characters go straight to the box, so the keyboard layout plays no part. In a slip
        // the backspace removes the second letter, and the first must not stay scrolled out of
        // view.
        for (const wchar_t key : std::wstring{letter} + (slip ? L"ш\b" : L""))
            SendMessageW(box.Handle(), WM_CHAR, key, 0);
        const int focused = InkAdded(empty, WithoutCaret(box.Handle()));
        SetFocus(form.Command10.Handle());
        const int unfocused = InkAdded(empty, WithoutCaret(box.Handle()));
        box.SetText(L"");
        return std::min(focused, unfocused);
    };
    for (const wchar_t letter : std::wstring_view(L"абвгдеёжзийклмнопрстуфхцчшщъыьэюя")) {
        const int whole = inkOf(roomy, letter, false);
        // Guards the comparison: if the roomy box showed next to nothing, the limit of two thirds
        // would prove little. A letter with 90 dark pixels there needs more than 60 in a small
        // box.
        ASSERT_GT(whole, 30);
        for (int number = 1; number <= 18; ++number)
            EXPECT_GT(inkOf(form.LetterBoxes[number], letter, false), whole * 2 / 3)
                << "box " << number << ", letter " << testing::PrintToString(std::wstring{letter});
        EXPECT_GT(inkOf(form.LetterBoxes[4], letter, true), whole * 2 / 3);
    }
}

/// A box that has to scroll to show the end of its text has no room for all of it.
void ExpectBoxesWhole(Form& form) {
    for (const HWND box : ControlsOf(form.Handle(), L"EDIT")) {
        const std::wstring text = TextOf(box);
        SetFocus(box);
        SendMessageW(box, EM_SETSEL, text.size(), text.size());
        SendMessageW(box, EM_SCROLLCARET, 0, 0);
        EXPECT_EQ(SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << testing::PrintToString(text);
    }
}

LOGFONTW FontOf(const TextBox& box) {
    LOGFONTW font{};
    // The font still belongs to the box, so it is only read here and not deleted.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(box.Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

TEST_P(Legibility, ANoteIsCondensedOnlyWhereItsBoxIsTooLow) {
    Form3 form({});
    const Font font{SansSerif, 13.5};
    const int lines = SendMessageW(form.Text19.Handle(), EM_GETLINECOUNT, 0, 0);
    // A box exactly as high as its lines is too low, since the border needs room as well. The text
    // fits only if narrower letters save a line.
    const int lineHeight = forms::ToTwips({0, 0, 0, forms::Typeface(font).Height()}).height;
    const TextBox low(form, {.name = L"Low",
                             .place = {240, 240, 4935, lines * lineHeight}, // The border takes some of the last line.
                             .tab = 99,
                             .text = form.Text19.Text(),
                             .font = font,
                             .multiLine = true});
    Open(form);
    ExpectBoxesWhole(form);
    EXPECT_EQ(SendMessageW(low.Handle(), EM_GETLINECOUNT, 0, 0), lines - 1);
    // Equal heights show that the letters were narrowed and not made smaller. A width of 0 means
    // the font's natural proportions, which Text19 keeps because its box is high enough.
    EXPECT_EQ(FontOf(low).lfHeight, FontOf(form.Text19).lfHeight);
    EXPECT_EQ(FontOf(form.Text19).lfWidth, 0);
}

/// Text that is cut off reaches the edge of its area.
void ExpectInkClearOfEdges(HWND window, const RECT& area) {
    const Screenshot shot(window, area);
    // Without this, an area with no text at all would pass the two checks below.
    EXPECT_TRUE(HasInk(shot, {0, 0, shot.width, shot.height}));
    EXPECT_FALSE(HasInk(shot, {shot.width - 1, 0, shot.width, shot.height}));
    EXPECT_FALSE(HasInk(shot, {0, shot.height - 1, shot.width, shot.height}));
}

void ExpectWhole(Form& form) {
    Open(form);
    ExpectBoxesWhole(form);
    // Moving the focus through the boxes leaves paints pending, which must be done before the
    // buttons are photographed.
    Pump();
    for (const HWND button : ControlsOf(form.Handle(), L"BUTTON")) {
        SCOPED_TRACE(testing::PrintToString(TextOf(button)));
        RECT face = ClientRect(button);
        // Three pixels are taken off each side, so that the button's edge is not mistaken for ink.
        InflateRect(&face, -3, -3);
        ExpectInkClearOfEdges(button, face);
    }
}

TEST_P(Legibility, TheMainWindowShowsItsTextsWhole) {
    Form1 form({}, {});
    ExpectWhole(form);
}

TEST_P(Legibility, TheRebusQuizShowsItsTextsWhole) {
    Form2 form({});
    // The longest of the answers, with ten letters, is the hardest to fit.
    form.Text3.SetText(RebusAnswers[2]);
    ExpectWhole(form);
}

TEST_P(Legibility, TheTaleShowsItsTextsWhole) {
    Form3 form({});
    // The labels need some text before the check, because it also fails where there is no ink.
    form.Label2.SetCaption(std::wstring(18, L'П'));
    form.Label3.SetCaption(L"4");
    ExpectWhole(form);
    for (const Label* label : {&form.Label1, &form.Label2, &form.Label3})
        ExpectInkClearOfEdges(form.Handle(), AreaOf(*label));
}

} // namespace
