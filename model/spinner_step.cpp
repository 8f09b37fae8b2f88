/*
 * Steps a field's number by its spinner and clamps it to the spinner's limits; both parse the text
 * with parseNumber and write the result back with numberToText in the same separator.
 */
#include "model/spinner_step.h"

#include "model/number_text.h"

namespace model {

std::optional<std::string> stepText(std::string_view text, const Spinner& spinner,
                                    StepDirection direction, std::string_view decimalSeparator) {
    const auto x = parseNumber(text, decimalSeparator);
    if (!x) return std::nullopt;
    const auto [step, low, high] = spinner;
    double next = 0;
    if (direction == StepDirection::Up)
        next = *x <= high - step ? *x + step : high;
    else
        next = *x >= low + step ? *x - step : low;
    return numberToText(next, decimalSeparator);
}

std::optional<std::string> clampText(std::string_view text, const Spinner& spinner,
                                     std::string_view decimalSeparator) {
    const auto x = parseNumber(text, decimalSeparator);
    if (!x) return std::nullopt;
    // A number inside the limits gives no text, so the caller leaves the field as typed.
    if (*x < spinner.low) return numberToText(spinner.low, decimalSeparator);
    if (*x > spinner.high) return numberToText(spinner.high, decimalSeparator);
    return std::nullopt;
}

}  // namespace model
