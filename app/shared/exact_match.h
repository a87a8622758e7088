// How both exercises compare an answer.
#pragma once

#include <string_view>

/// Code unit by code unit, on purpose: these are spelling exercises, so case, spaces and the dots of "ё" all count.
constexpr bool ExactMatch(std::wstring_view typed, std::wstring_view expected) {
    return typed == expected;
}
