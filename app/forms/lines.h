// Line breaking for labels and button captions.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace forms {

/// Cuts `text` into display lines, which are views into it. CR LF always starts a new line. A line that does not fit
/// is broken at a single space; a longer run of spaces holds a place in the text, so it stays whole and keeps its
/// neighbours. A word that does not fit even alone gets a line to itself.
std::vector<std::wstring_view> BreakLines(std::wstring_view text, const std::function<bool(std::wstring_view)>& fits);

} // namespace forms
