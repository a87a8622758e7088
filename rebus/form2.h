// The rebus quiz: a picture of seven rebuses and, for each, a row of its number, an answer box and a verdict.
#pragma once

#include "app/shared/look.h"

class Form2 : public Form {
public:
    static constexpr forms::Size ClientSize{14760, 10215};

    explicit Form2(Handler back);

    TextBox Text9;           ///< The red note.
    Numbered<TextBox> Text8; ///< The rows' numbers, 0 to 6.
    TextBox Text7, Text6, Text5;
    Button Command2;
    TextBox Text4, Text3, Text2, Text1;
    Button Command1;
    Numbered<Label> Labels; ///< The verdicts, Label1 to Label7.
    Image Image1;

    const std::array<TextBox*, 7> AnswerBoxes{&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7};

private:
    void CheckAnswers();
};
