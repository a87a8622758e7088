/*
 * Builds the rebus quiz window and marks its answers. One table holds the expected answer, ink and
 * tab position of each row, and small builder functions turn a row's number into the designs of
 * its number box, answer box and verdict label, so that the three line up. The constructor makes
 * the controls from these designs. A click on Command1 then compares the answer boxes with the
 * table and writes the verdicts, while Command2 runs the handler that the caller gave.
 */
#include "rebus/form2.h"

#include "app/shared/exact_match.h"

namespace {

struct Row {
    const wchar_t* answer;
    Rgb ink;
    int tab;
};

// Row n on the screen reads Rows[n - 1], so the order here is the order of the rows. The tab
// numbers skip 5, which belongs to Command2 and puts it between rows 4 and 5.
constexpr Row Rows[] = {
    {L"Шаровары", {192, 0, 192}, 1},   // шар + овары
    {L"Дублёнка", {0, 0, 192}, 2},     // дуб + лёнка
    {L"Магнитофон", {0, 192, 192}, 3}, // маг + нитофон
    {L"Гамак", {0, 192, 0}, 4},        // га + мак
    {L"Кошёлка", {192, 192, 0}, 6},    // кош + ёлка
    {L"Телевизор", {192, 64, 0}, 7},   // те + лев + изор
    {L"Пылесос", {192, 0, 0}, 8},      // пы + лес + ос
};
constexpr int RowCount = std::size(Rows);

// Rows count from 1: row 1 starts at 3960 and row 7 at 3960 + 840 * 6 = 9000.
int TopOf(int row) {
    return 3960 + 840 * (row - 1);
}

TextBox::Design NumberBox(int index) {
    const int row = index + 1;
    return {.name = L"Text8(" + std::to_wstring(index) + L")",
            .place = {120, TopOf(row) + 240, 315, 495},
            .tab = 9 + index,
            .text = std::to_wstring(row),
            .font = {SansSerif, 18, Bold},
            .background = Rgb{0, 255, 255}};
}

TextBox::Design AnswerBox(int row) {
    return {.name = L"Text" + std::to_wstring(row),
            .place = {480, TopOf(row), 4815, 735},
            .tab = Rows[row - 1].tab,
            .background = AccentColor,
            .color = Rows[row - 1].ink};
}

Label::Design VerdictLabel(int row) {
    return {.name = L"Label" + std::to_wstring(row),
            .place = {5280, TopOf(row), 4815, 735},
            .tab = 15 + row,
            .background = forms::Transparent,
            .color = Rgb{255, 255, 255}};
}

} // namespace

Form2::Form2(Handler back)
    : Form(Frame(L"Form2", ClientSize, SystemColor::ButtonFace, {SansSerif, 24, Bold})),

      Text9(*this, {.name = L"Text9",
                    .place = {10200, 9525, 4335, 315},
                    .tab = 23,
                    .text = L"Ответы вводятся с заглавной буквы!!!",
                    .font = {SansSerif, 9.75, Bold},
                    .background = Rgb{255, 0, 0}}),

      Text8(*this, 0, RowCount - 1, NumberBox),

      Text7(*this, AnswerBox(7)), Text6(*this, AnswerBox(6)), Text5(*this, AnswerBox(5)),

      Command2(*this, BackButton(L"Command2", {12840, 2160, 1335, 735}, 5, back)),

      Text4(*this, AnswerBox(4)), Text3(*this, AnswerBox(3)), Text2(*this, AnswerBox(2)), Text1(*this, AnswerBox(1)),

      Command1(*this, {.name = L"Command1",
                       .place = {9000, 360, 5175, 1695},
                       .tab = 0,
                       .caption = L"ПРОВЕРЬ СЕБЯ:)",
                       .background = AccentColor,
                       .click = [this] { CheckAnswers(); }}),

      Labels(*this, 1, RowCount, VerdictLabel),

      Image1(*this, {.place = {240, 120, 8250, 3405}, .picture = RebusPicture}) {}

// AnswerBoxes and Rows count from 0, Labels from 1. A box that cannot be read ends the loop by an
// exception: earlier rows have their new verdicts, later ones keep what they showed.
void Form2::CheckAnswers() {
    for (int row = 1; row <= RowCount; ++row) {
        const bool right = ExactMatch(AnswerBoxes[row - 1]->Text(), Rows[row - 1].answer);
        Labels[row].SetCaption(right ? L" Правильно" : L" Неправильно");
    }
}
