#pragma once
// Spinner steps and the clamping of a field's number to its spinner's limits. Texts are read and
// written with the user's decimal separator (number_text.h); a text that is no number is left as
// it is, which the functions report as no new text.

#include <optional>
#include <string>
#include <string_view>

#include "model/field_rules.h"

namespace model {

enum class StepDirection { Up, Down };

// One step of `spinner` on the number of `text`. Up: x + step while x <= high - step, otherwise
// high. Down: x - step while x >= low + step, otherwise low. No value for a text that is no
// number.
std::optional<std::string> stepText(std::string_view text, const Spinner& spinner,
                                    StepDirection direction, std::string_view decimalSeparator);

// The text a field gets when it is left: the lower limit for a number below it, the upper limit
// for one above it. No value when the number is within the limits or the text is no number.
std::optional<std::string> clampText(std::string_view text, const Spinner& spinner,
                                     std::string_view decimalSeparator);

}  // namespace model
