/*
 * Lays out the exercise and marks it. The tale's label is made first and asked where its gaps
 * fell; from those places, one box per gap is positioned, and boxes that overlap are moved apart.
 * Box numbers start at 1 and gap indexes at 0, so box n always belongs to gap n - 1. Checking
 * compares each box with its gap's letter, writes a row of marks and turns the number of right
 * answers into a grade.
 */
#include "letters/form3.h"

#include "app/shared/exact_match.h"
#include "letters/tale.h"

#include <algorithm>

namespace {

int GapCount() {
    return std::ssize(TheTale().gaps);
}

/// Gaps are as wide as this machine's font makes them, so a box takes its place from the label that draws the tale.
Place OverGap(const Label& tale, const Gap& gap) {
    // The box is at most 450 wide, and the alignment shares out what is left of the gap. In a gap
    // 850 wide with alignment 0.5, the box starts 200 from the left; with 0 it starts at the left
    // end, with 1 it finishes at the right end. A gap narrower than 450 is filled completely.
    constexpr int roomyWidth = 450, height = 615, rise = 75;
    const Place hole = tale.Locate(gap.position, gap.length);
    const int width = std::min(roomyWidth, hole.width);
    return {hole.left + static_cast<int>((hole.width - width) * gap.alignment), hole.top - rise, width, height};
}

/// Boxes are higher than the tale's lines. Where one would cover the foot of a letter in the line above, the two move
/// apart as far as they can without cutting into the words around them.
std::vector<Place> BoxPlaces(const Label& tale) {
    constexpr int shift = 30;
    std::vector<Place> overGaps;
    for (const Gap& gap : TheTale().gaps)
        overGaps.push_back(OverGap(tale, gap));
    // Overlaps are tested and shifts are measured on the untouched `overGaps`, so moving one pair
    // never changes the verdict on another, and a box that meets several others still moves by 30
    // only. A pair with tops 600 apart ends 660 apart. A box that is the later of one pair and the
    // earlier of another ends up raised, as its turn as the earlier one comes last.
    std::vector<Place> places = overGaps;
    for (int earlier = 0; earlier < GapCount(); ++earlier)
        for (int later = earlier + 1; later < GapCount(); ++later)
            if (Overlap(overGaps[earlier], overGaps[later])) {
                places[earlier].top = overGaps[earlier].top - shift;
                places[later].top = overGaps[later].top + shift;
            }
    return places;
}

// Tab 1 belongs to the tale, so the boxes follow from 2. With 18 gaps they end at 19, just before
// the check button's 20; more gaps would run into the numbers after them.
TextBox::Design LetterBox(int number, const Place& place) {
    return {.name = L"Text" + std::to_wstring(number), .place = place, .tab = 1 + number, .font = {SansSerif, 24}};
}

} // namespace

// Members are initialised in the order of their declaration in the class, whatever the order here.
// `BoxPlaces` runs once, when the lambda is made, and the boxes then pick their places from that
// copy. A different `taleFont` therefore moves the boxes along with the gaps. The click handlers
// hold `this`, so the form must stay at its address while its buttons live.
Form3::Form3(Handler back, const Font& taleFont)
    : Form(Frame(L"Form3", {14760, 10200}, SystemColor::ButtonFace)),

      Label3(*this, {.name = L"Label3",
                     .place = {8280, 6360, 855, 1455},
                     .tab = 23,
                     .font = {Narrow, 72},
                     .background = AccentColor}),

      Image3(*this, {.place = {10680, 2760, 3750, 2415}, .picture = OldCouplePicture}),

      Label2(*this, {.name = L"Label2",
                     .place = {240, 8520, 6735, 615},
                     .tab = 21,
                     .font = {SansSerif, 24, BoldItalic},
                     .background = Rgb{0, 255, 0}}),

      Image2(*this, {.place = {10680, 240, 4500, 2070}, .picture = GoldenEggPicture}),
      Image1(*this, {.place = {240, 5640, 3750, 2670}, .picture = HenPicture}),

      Label1(*this, {.name = L"Label1",
                     .place = {240, 240, 10215, 5175},
                     .tab = 1,
                     .caption = TheTale().caption,
                     .font = taleFont,
                     .background = AccentColor,
                     .linePitch = 440}),

      Text20(*this, {.name = L"Text20",
                     .place = {7320, 5640, 2175, 510},
                     .tab = 25,
                     .text = L"Ваша оценка:",
                     .font = {SansSerif, 16.5},
                     .background = AccentColor}),

      Command7(*this, {.name = L"Command7",
                       .place = {7920, 9120, 4335, 975},
                       .tab = 24,
                       .caption = L"Попробуй еще раз:)",
                       .font = {SansSerif, 18},
                       .background = AccentColor,
                       .click = [this] { TryAgain(); }}),

      Text19(*this, {.name = L"Text19",
                     .place = {9720, 5640, 4935, 2415},
                     .tab = 22,
                     .text = L"!!!Вводи маленькие буквы!!!   "
                             L"Примечание:если зеленая строка из всех букв \"П\" ,"
                             L"то ты отлично справился с заданием,"
                             L"если не из всех,то попробуй заново."
                             L"(\"П\"-правильно , \"н\"-неправильно)",
                     .font = {SansSerif, 13.5},
                     .background = AccentColor,
                     .multiLine = true}),

      Command6(*this, {.name = L"Command6",
                       .place = {4440, 5640, 2655, 2175},
                       .tab = 20,
                       .caption = L"ПРОВЕРЬ СЕБЯ!:)",
                       .font = {SansSerif, 24},
                       .background = AccentColor,
                       .click = [this] { CheckLetters(); }}),

      LetterBoxes(*this, 1, GapCount(),
                  [places = BoxPlaces(Label1)](int number) { return LetterBox(number, places[number - 1]); }),

      Command10(*this, BackButton(L"Command10", {13200, 9120, 1455, 975}, 0, back)) {}

// Count and marks start afresh, so repeated checks do not add up. An empty box matches no letter
// and counts as wrong. With 15 of 18 right, the row holds fifteen "П" and three "н" in reading
// order, and the grade is 4.
void Form3::CheckLetters() {
    CorrectCount = 0;
    Label2.SetCaption(L"");
    for (int number = 1; number <= GapCount(); ++number) {
        const bool right = ExactMatch(LetterBoxes[number].Text(), TheTale().gaps[number - 1].letter);
        Label2.SetCaption(Label2.Caption() + (right ? L"П" : L"н"));
        if (right)
            ++CorrectCount;
    }
    Label3.SetCaption(GradeFor(CorrectCount));
}

// The grade stays on show until the next check.
void Form3::TryAgain() {
    // `CorrectCount` can keep its old value here, because `CheckLetters` resets it before
    // counting.
    for (int number = 1; number <= GapCount(); ++number)
        LetterBoxes[number].SetText(L"");
    Label2.SetCaption(L"");
}
