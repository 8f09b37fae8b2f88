/*
 * Parses property references of the form kind:number/C:key, or C:key for a device property, into a
 * CpRefTarget, and formats the scope:typeIndex keys they are matched against. SplitFirst() cuts at
 * the first separator and trims blanks from the remainder. parseCpRef() applies it up to three
 * times and throws through badReference() on an unknown kind or a bad number.
 */
#include "model/cp_reference.h"

#include <charconv>

#include "platform/core/error.h"
#include "platform/core/strings.h"

namespace model {

namespace {

std::string_view trimmed(std::string_view s) { return platform::trimBlanks(s, " "); }

[[noreturn]] void badReference(std::string_view reference, std::string_view why) {
    throw platform::Error(
        platform::errc::kInvalidValue, "mbx_model",
        "Invalid property reference \"" + std::string(reference) + "\": " + std::string(why));
}

}  // namespace

std::string SplitFirst(std::string_view text, char separator, std::string& rest) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        rest.clear();
        return std::string(text);
    }
    // Only the rest is trimmed; the part before the separator keeps its blanks, which is why
    // parseCpRef trims the number separately.
    rest = std::string(trimmed(text.substr(at + 1)));
    return std::string(text.substr(0, at));
}

CpRefTarget parseCpRef(std::string_view reference) {
    CpRefTarget target;
    std::string rest;
    const std::string kind = SplitFirst(reference, ':', rest);
    if (kind == "C") {
        target.kind = CpRefKind::Device;
        target.key = rest;
        return target;
    }
    if (kind == "F")
        target.kind = CpRefKind::Block;
    else if (kind == "N")
        target.kind = CpRefKind::Variable;
    else
        badReference(reference, "the kind is not F, N or C");

    std::string afterNumber;
    const std::string number = SplitFirst(rest, '/', afterNumber);
    const std::string_view digits = trimmed(number);
    const auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), target.number);
    // The whole trimmed text must be consumed as one int: "5" passes, while "", "5a" or a value
    // beyond int throw.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        badReference(reference, "\"" + number + "\" is not a number");
    // For "N:5/C:0:23", afterNumber is "C:0:23" and the key becomes "0:23"; without a '/' the key
    // is left empty.
    SplitFirst(afterNumber, ':', target.key);  // drops the "C"
    return target;
}

std::string cpKey(int scope, int typeIndex) {
    return std::to_string(scope) + ":" + std::to_string(typeIndex);
}

}  // namespace model
