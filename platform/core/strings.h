#pragma once
// The one place for trimming and ASCII case folding of texts. Names, keys, commands and value
// texts of the platform are ASCII where case matters; other bytes pass unchanged.

#include <string>
#include <string_view>

namespace platform {

// The text without the given characters at either end (by default blanks and tabs).
std::string_view trimBlanks(std::string_view text, std::string_view blanks = " \t");

std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

// Equal when compared without regard to ASCII case.
bool iequals(std::string_view a, std::string_view b);

}  // namespace platform
