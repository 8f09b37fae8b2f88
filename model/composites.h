#pragma once
// The composite values that one hidden property field holds for several friendlier controls:
// the sun-blind settings of rows 12 to 15 (function name, setting, rotation) and the four
// long-press times of row 6. Control-free: the editor's handlers split a field's text into its
// controls and compose the text again from them.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// The function names of the sun-blind lists cmb_basic_nci(12 to 15), by list position.
inline constexpr std::array<std::string_view, 7> kSunblindFunctions = {
    "SET_NUL", "SET_OFF", "SET_ON", "SET_DOWN", "SET_UP", "SET_STOP", "SET_STATE"};

// The list position of a function name, compared exactly; -1 for no function name.
int sunblindFunctionPosition(std::string_view name);

// A text split at every `separator` (two in a row give an empty part); at least one part.
std::vector<std::string> splitParts(std::string_view text, char separator);

// A sun-blind row's text "FUNCTION SETTING ROTATION" split at every blank (two blanks in a row
// give an empty part); parts after the third are ignored. Throws platform::Error when the text
// has fewer than three parts.
struct SunblindParts {
    std::string function, setting, rotation;
};
SunblindParts splitSunblind(std::string_view text);

// Which element of a sun-blind row was changed.
enum class SunblindPart { Setting, Rotation };

// The row's text from the list's function name and the two element texts, after the element
// `changed` was edited. When that element's text lacks the decimal separator at its second or a
// later character, the composite carries it followed by the separator and "0" (a setting) or
// "00" (a rotation); the other part and the element texts themselves stay as they are.
std::string sunblindComposite(std::string_view function, std::string_view setting,
                              std::string_view rotation, std::string_view separator,
                              SunblindPart changed);

// Row 6's text split at ";" into the four long-press times; throws platform::Error when the
// text has fewer than four parts.
std::array<std::string, 4> splitLongPress(std::string_view text);

// Row 6's text from the four times: each followed by ";".
std::string longPressComposite(const std::array<std::string, 4>& times);

}  // namespace model
