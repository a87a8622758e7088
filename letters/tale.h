// The tale, its gaps with their letters, and the grade.
#pragma once

#include <string>
#include <vector>

struct Gap {
    std::size_t position; ///< Of its first space in the caption.
    std::size_t length;
    std::wstring letter;
    double alignment; ///< Where the letter belongs, from 0 (the left end of the gap) to 1 (the right end).
};

struct Tale {
    std::wstring caption;  ///< With a run of spaces for each missing letter.
    std::vector<Gap> gaps; ///< In reading order.
};

const Tale& TheTale();

const wchar_t* GradeFor(int rightLetters);
