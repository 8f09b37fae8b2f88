/*
 * Splits and rebuilds the composite texts behind the sun-blind and long-press rows. splitParts()
 * does the cutting for both splitters, which reject short texts through tooFewParts(). The
 * composers only join parts, and sunblindComposite() pads the edited part with withSeparator().
 */
#include "model/composites.h"

#include <vector>

#include "platform/core/error.h"

namespace model {

std::vector<std::string> splitParts(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        // For the last part, at is npos and serves as the length, so substr takes the rest: "a  b"
        // gives "a", "" and "b", and an empty text gives one empty part.
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        // Skips the separator itself; a trailing separator leaves start at the end and yields a
        // final empty part.
        start = at + 1;
    }
}

namespace {

[[noreturn]] void tooFewParts(std::string_view text, std::size_t needed, std::string_view what) {
    throw platform::Error(platform::errc::kInvalidValue, "mbx_model",
                          "\"" + std::string(text) + "\" is no " + std::string(what) +
                              ": it has fewer than " + std::to_string(needed) + " parts");
}

// The part as it stands in a composite: followed by the separator and `fraction` unless the
// separator stands at its second or a later character.
std::string withSeparator(std::string_view part, std::string_view separator,
                          std::string_view fraction) {
    std::string out(part);
    // Searching from position 1 ignores a separator in first place: under "," with "0", "5"
    // becomes "5,0", ",5" becomes ",5,0", and "5,2" stays as it is.
    if (part.find(separator, 1) == std::string_view::npos) out.append(separator).append(fraction);
    return out;
}

}  // namespace

int sunblindFunctionPosition(std::string_view name) {
    for (std::size_t i = 0; i < kSunblindFunctions.size(); ++i)
        if (kSunblindFunctions[i] == name) return static_cast<int>(i);
    return -1;
}

SunblindParts splitSunblind(std::string_view text) {
    auto parts = splitParts(text, ' ');
    if (parts.size() < 3) tooFewParts(text, 3, "sun-blind setting");
    return {std::move(parts[0]), std::move(parts[1]), std::move(parts[2])};
}

std::string sunblindComposite(std::string_view function, std::string_view setting,
                              std::string_view rotation, std::string_view separator,
                              SunblindPart changed) {
    const bool settingChanged = changed == SunblindPart::Setting;
    // Only the edited part is padded: with Setting changed, "SET_UP", "5" and "3" under "," give
    // "SET_UP 5,0 3".
    return std::string(function) + " " +
           (settingChanged ? withSeparator(setting, separator, "0") : std::string(setting)) + " " +
           (settingChanged ? std::string(rotation) : withSeparator(rotation, separator, "00"));
}

std::array<std::string, 4> splitLongPress(std::string_view text) {
    auto parts = splitParts(text, ';');
    if (parts.size() < 4) tooFewParts(text, 4, "set of long-press times");
    return {std::move(parts[0]), std::move(parts[1]), std::move(parts[2]), std::move(parts[3])};
}

std::string longPressComposite(const std::array<std::string, 4>& times) {
    std::string out;
    // Every time gets a trailing ';', the last included, so {"1","2","3","4"} gives "1;2;3;4;";
    // splitting that yields five parts, the last empty, and splitLongPress keeps the first four.
    for (const auto& t : times) out += t + ";";
    return out;
}

}  // namespace model
