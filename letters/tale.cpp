#include "letters/tale.h"

namespace {

// A pair of brackets is a gap as wide as itself, around the letter that is missing. Where a gap also stands for the
// space between two words, the letter keeps to the side of its own word.
constexpr std::wstring_view MarkedTale =
    L"                                        Курочка Ряба. \r\n"
    L"Ж[ и ]ли-были де[д   ]да баба.\r\n"
    L"Была у них кур[ о ]чка ряба.\r\n"
    L"Снесла кур[о ]чка[   я]ичко, не пр[ о ]стое,а  з[ о ]л[ о ]тое.\r\n"
    L"Дед бил, бил - не ра[з ]бил.\r\n"
    L"Баба била, била - не ра[ з ]била.\r\n"
    L"М[ ы ]шка б[ е ]жала, хвостиком задела, яичко упало и разбилось.           \r\n"
    L"Дед плач[ е ]т, баба плач[ е ]т, а курочка кудахч[ е  ]т:\r\n"
    L"-Не плач[ ь ], дед, не плач[ь ], баба: снесу вам яичко не золотое,а пр[ о ]стое!";

Tale FindGaps(std::wstring_view marked) {
    Tale tale{std::wstring(marked), {}};
    for (std::size_t open = marked.find(L'['); open != marked.npos; open = marked.find(L'[', open + 1)) {
        const std::size_t length = marked.find(L']', open) + 1 - open;
        const std::wstring_view inside = marked.substr(open + 1, length - 2);
        const std::size_t letter = inside.find_first_not_of(L' ');
        tale.gaps.push_back({open, length, {inside[letter]}, letter / (inside.size() - 1.0)});
        tale.caption.replace(open, length, length, L' ');
    }
    return tale;
}

} // namespace

const Tale& TheTale() {
    static const Tale tale = FindGaps(MarkedTale);
    return tale;
}

const wchar_t* GradeFor(int rightLetters) {
    if (rightLetters >= 17)
        return L"5";
    if (rightLetters >= 14)
        return L"4";
    if (rightLetters >= 9)
        return L"3";
    return L"2";
}
