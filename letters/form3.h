// The missing-letters exercise: the tale with a box over each gap, a row of marks and a grade.
#pragma once

#include "app/shared/look.h"

#include <cstdint>

class Form3 : public Form {
public:
    explicit Form3(Handler back, const Font& taleFont = {SansSerif, 18});

    Label Label3; ///< The grade.
    Image Image3;
    Label Label2; ///< The row of marks.
    Image Image2;
    Image Image1;
    Label Label1; ///< The tale. It is laid out before the boxes, which take their places from it.

    TextBox Text20; ///< The heading of the grade.
    Button Command7;
    TextBox Text19; ///< The note.
    Button Command6;
    Numbered<TextBox> LetterBoxes; ///< Text1 to Text18.
    Button Command10;

private:
    void CheckLetters();
    void TryAgain();

    std::int16_t CorrectCount = 0;
};
