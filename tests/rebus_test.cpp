// The verdicts of the rebus quiz.

#include "tests/fixture.h"

namespace {

// Fills the seven answer boxes, presses Command1 and reads the verdict of each row from its label.
// Most of the work is done by CheckAndExpectWrongOnly, which looks at all rows, so a mistake that
// spills over into another row shows too. Pasting and repainting are tried on an opened form with
// real input, because they depend on focus and on what is painted.
class Rebus : public testing::Test {
protected:
    void FillInRightAnswers() {
        for (int index = 0; index < 7; ++index)
            form.AnswerBoxes[index]->SetText(RebusAnswers[index]);
    }

    void CheckAndExpectWrongOnly(int wrongRow) {
        Push(form.Command1.Handle());
        // Rows count from 1, so a wrongRow of 0 expects every row to be right. AnswerBoxes counts
        // from 0, hence the row - 1 used elsewhere.
        for (int row = 1; row <= 7; ++row)
            EXPECT_EQ(form.Labels[row].Caption(), row == wrongRow ? Wrong : Right) << "row " << row;
    }

    Form2 form{{}};
};

TEST_F(Rebus, OnlyTheExactWordIsRight) {
    // Words are compared character by character: "е" followed by a combining diaeresis looks like
    // "ё" but is wrong.
    const std::pair<int, std::wstring> nearMisses[] = {
        {1, L""},        {1, L"Гамак"},         {1, L"шаровары"},   {2, L"Дубленка"}, {3, L"МАГНИТОФОН"},
        {4, L" Гамак"},  {4, L"Гамак "},        {4, L"Гамaк"}, // The second "a" is Latin.
        {5, L"Кошелка"}, {5, L"Коше\u0308лка"}, {6, L"Теле визор"}, {7, L"Пылесо"},   {7, L"Пылесос\U0001F600"},
    };
    for (const auto& [row, text] : nearMisses) {
        SCOPED_TRACE(testing::PrintToString(text));
        FillInRightAnswers();
        form.AnswerBoxes[row - 1]->SetText(text);
        CheckAndExpectWrongOnly(row);
        EXPECT_EQ(form.AnswerBoxes[row - 1]->Text(), text);
    }
    FillInRightAnswers();
    EXPECT_EQ(form.Labels[7].Caption(), Wrong) << "a verdict stays until the next check";
    CheckAndExpectWrongOnly(0);
}

TEST_F(Rebus, TypingGoesOnAfterAnyPaste) {
    Open(form);
    FillInRightAnswers();
    Click(form.Text4.Handle());
    // 100,000 letters are far more than an edit control takes by default, about 32,000. The letter
    // typed afterwards only arrives if there is still room.
    const std::pair<std::wstring, std::wstring> pastes[] = {
        {std::wstring(100'000, L'ж'), std::wstring(100'000, L'ж')},
        {L"Га\r\nмак", L"Га"}, // A one-line box takes the first line.
    };
    for (const auto& [pasted, taken] : pastes) {
        form.Text4.SetText(L"");
        Copy(pasted);
        Press('V', VK_CONTROL);
        // The check must leave the focus in Text4, or the letter typed next would go elsewhere.
        CheckAndExpectWrongOnly(4);
        Type(L"я");
        // Compared inside EXPECT_TRUE so that a failure prints the length and not 100,000 letters.
        EXPECT_TRUE(form.Text4.Text() == taken + L"я") << form.Text4.Text().size() << " characters";
    }
}

TEST_F(Rebus, ANewVerdictLeavesNothingOfTheOld) {
    const HWND window = Open(form);
    const auto verdictOn = [&](const std::wstring& answer) {
        form.Text1.SetText(answer);
        Click(form.Command1.Handle());
        return Screenshot(window, AreaOf(form.Labels[1]));
    };
    const Screenshot right = verdictOn(RebusAnswers[0]);
    // Shows that the two verdicts do differ in the picture, without which the equality below would
    // mean little.
    EXPECT_FALSE(verdictOn(L"") == right);
    EXPECT_TRUE(verdictOn(RebusAnswers[0]) == right);
}

} // namespace
