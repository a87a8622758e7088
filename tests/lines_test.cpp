// Where a text is broken into lines.

#include "app/forms/lines.h"

#include <gtest/gtest.h>

// Calls BreakLines with a measure that lets ten characters fit, so the breaks can be counted by
// hand: "one two ab" is exactly ten and stays whole, "one two abc" is eleven and breaks at its
// last space.
TEST(Lines, BreakAtSingleSpacesAndLineBreaks) {
    // A run of spaces is no place to break: "one tw    o" is eleven long, yet it breaks after
    // "one". Spaces before a line break stay, even past the limit.
    const std::pair<std::wstring_view, std::vector<std::wstring_view>> cases[] = {
        {L"", {}},
        {L"one two ab", {L"one two ab"}},
        {L"one two abc", {L"one two", L"abc"}},
        {L"one\r\n\r\n  two", {L"one", L"", L"  two"}},
        {L"a unbreakably b", {L"a", L"unbreakably", L"b"}},
        {L"one tw    o", {L"one", L"tw    o"}},
        {L"one two        \r\nx", {L"one two        ", L"x"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(forms::BreakLines(text, [](std::wstring_view line) { return line.size() <= 10; }), lines);
}
