/*
 * Trims texts and folds ASCII case by hand, without locale calls, so every byte outside A–Z and
 * a–z passes unchanged.
 */
#include "platform/core/strings.h"

#include <algorithm>

namespace platform {
namespace {
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string_view trimBlanks(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    // An empty or all-blank text gives an empty view. Otherwise the view points into text, which
    // must outlive it. For two blanks, "ab" and a tab, first is 2 and last is 3, so the length is
    // 2 and the result is "ab".
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), upper);
    return out;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

bool iequals(std::string_view a, std::string_view b) {
    // Texts of different sizes are unequal at once; otherwise each pair of bytes is compared after
    // both are folded to lower case.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace platform
