/*
 * Takes display lines off the front of the text, paragraph by paragraph. Each line starts with one
 * unbreakable piece and grows to the next single space while `fits` accepts the result.
 */
#include "app/forms/lines.h"

#include <algorithm>

namespace forms {
namespace {

/// The first single space between two words after position `from`, or the end of the text.
std::size_t NextBreak(std::wstring_view text, std::size_t from) {
    for (std::size_t at = from + 1; at + 1 < text.size(); ++at)
        if (text[at] == L' ' && text[at - 1] != L' ' && text[at + 1] != L' ')
            return at;
    return text.size();
}

// For text of spaces alone, `npos + 1` wraps to 0 and the result is empty.
std::wstring_view WithoutClosingSpaces(std::wstring_view text) {
    return text.substr(0, text.find_last_not_of(L' ') + 1);
}

} // namespace

std::vector<std::wstring_view> BreakLines(std::wstring_view text, const std::function<bool(std::wstring_view)>& fits) {
    constexpr std::wstring_view newLine = L"\r\n";
    std::vector<std::wstring_view> lines;
    while (!text.empty()) {
        const std::wstring_view paragraph = text.substr(0, text.find(newLine));
        std::size_t end = NextBreak(paragraph, 0);
        while (end < paragraph.size() && fits(WithoutClosingSpaces(paragraph.substr(0, NextBreak(paragraph, end)))))
            end = NextBreak(paragraph, end);
        lines.push_back(text.substr(0, end));
        // A broken line drops its one space, a finished paragraph its CR LF. The last paragraph
        // may lack one, hence the `min`; a closing CR LF adds no empty line.
        const std::size_t separator = end < paragraph.size() ? 1 : newLine.size();
        text.remove_prefix(std::min(end + separator, text.size()));
    }
    return lines;
}

} // namespace forms
