// The tale's text, its marks and grade, and trying again.

#include "tests/fixture.h"

#include <regex>

namespace {

// Runs the tale's form inside the test process: the fixture fills the 18 boxes, Check presses
// Command6, and the tests read the marks from Label2 and the grade from Label3. Marks and grade
// are both worked out in that press, so a test has to fill first and check second. The form is
// opened just for the overlap test, which compares what is painted; the others work on captions
// and texts alone.
class Letters : public testing::Test {
protected:
    // Boxes past `count` are emptied, so each fill also wipes out what an earlier round left
    // behind. LetterBoxes counts from 1 and TaleLetters from 0: with a count of 16, box 16 gets
    // the letter at index 15, and boxes 17 and 18 get nothing.
    void FillInRightLetters(int count = 18) {
        for (int number = 1; number <= 18; ++number)
            form.LetterBoxes[number].SetText(number <= count ? TaleLetters.substr(number - 1, 1) : L"");
    }

    void Check() { Push(form.Command6.Handle()); }

    Form3 form{{}};
};

TEST_F(Letters, TheCaptionKeepsEveryRunOfSpaces) {
    const std::wstring caption = form.Label1.Caption();
    const std::wregex run(L" {2,}");
    std::vector<int> lengths;
    for (std::wsregex_iterator match(caption.begin(), caption.end(), run), end; match != end; ++match)
        lengths.push_back(match->length());
    EXPECT_EQ(lengths, (std::vector{40, 5, 6, 5, 4, 6, 5, 2, 5, 5, 4, 5, 5, 5, 11, 5, 5, 6, 5, 4, 5}));
    // The pattern passes over single spaces, so only the total length catches one that is lost or
    // added.
    EXPECT_EQ(caption.size(), 464u);
}

TEST_F(Letters, TheGradeFollowsTheNumberOfRightLetters) {
    // Both sides of each border are tried: 17 and 16, 14 and 13, 9 and 8.
    const std::pair<int, std::wstring> grades[] = {{18, L"5"}, {17, L"5"}, {16, L"4"}, {14, L"4"},
                                                   {13, L"3"}, {9, L"3"},  {8, L"2"},  {0, L"2"}};
    for (const auto& [right, grade] : grades) {
        FillInRightLetters(right);
        Check();
        Check(); // Nothing of the first check may carry over.
        EXPECT_EQ(form.Label2.Caption(), std::wstring(right, L'П') + std::wstring(18 - right, L'н'));
        EXPECT_EQ(form.Label3.Caption(), grade) << right << " right";
    }
}

TEST_F(Letters, EachWrongLetterIsMarkedAtItsBoxAndStaysThere) {
    // The entry at index n - 1 goes into box n, so each miss must suit that box's own letter: box
    // 1 wants a small "и" and gets a capital one.
    const std::wstring misses[18] = {L"И",
                                     L"дд",
                                     L"o" /* Latin */,
                                     L" о",
                                     L"я ",
                                     L"а",
                                     L"0",
                                     L"",
                                     L"3",
                                     L"с",
                                     L"и",
                                     L"ё",
                                     L"e" /* Latin */,
                                     L"е\u0301",
                                     L"\U0001F414",
                                     L"ъ",
                                     L"Ь",
                                     std::wstring(1000, L'о')};
    for (int number = 1; number <= 18; ++number) {
        // Repairs the box spoilt in the round before, so that exactly one is wrong.
        FillInRightLetters();
        form.LetterBoxes[number].SetText(misses[number - 1]);
        Check();
        EXPECT_EQ(form.Label2.Caption(), std::wstring(18, L'П').replace(number - 1, 1, L"н"));
        EXPECT_EQ(form.LetterBoxes[number].Text(), misses[number - 1]);
    }
}

TEST_F(Letters, TryingAgainEmptiesBoxesAndMarksButLeavesTheGrade) {
    FillInRightLetters(15);
    // A whole word still counts as one wrong answer. The 15 right letters left standing earn the
    // "4" expected below.
    form.LetterBoxes[18].SetText(L"простое");
    form.Text20.SetText(L"Моя оценка:");
    Check();
    Push(form.Command7.Handle());
    for (int number = 1; number <= 18; ++number)
        EXPECT_EQ(form.LetterBoxes[number].Text(), L"");
    EXPECT_EQ(form.Label2.Caption(), L"");
    EXPECT_EQ(form.Label3.Caption(), L"4");
    EXPECT_EQ(form.Text20.Text(), L"Моя оценка:");
}

TEST_F(Letters, TheLaterOfTwoBoxesLiesOnTop) {
    const HWND window = Open(form);
    int overlaps = 0;
    for (int later = 2; later <= 18; ++later)
        for (int earlier = 1; earlier < later; ++earlier) {
            const HWND upper = form.LetterBoxes[later].Handle(), lower = form.LetterBoxes[earlier].Handle();
            const RECT upperPlace = PlaceOf(upper), lowerPlace = PlaceOf(lower);
            RECT both;
            if (!IntersectRect(&both, &upperPlace, &lowerPlace))
                continue;
            ++overlaps;
            EXPECT_EQ(ChildWindowFromPoint(window, {both.left, both.top}), upper);
            // Taken before the lower box is told to repaint, as this is the picture that must
            // survive.
            const Screenshot before(window, both);
            // RDW_INVALIDATE only marks the box as needing paint; the painting happens in Pump, so
            // the second shot has to come after it.
            RedrawWindow(lower, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
            Pump();
            EXPECT_TRUE(Screenshot(window, both) == before) << "box " << earlier << " painted over box " << later;
        }
    // Without a single overlap the loop would pass having compared nothing.
    EXPECT_GT(overlaps, 0);
}

} // namespace
