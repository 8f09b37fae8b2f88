/*
 * Converts automation values loosely between number, boolean and text, and raises the automation
 * errors with their codes and message texts. The converters use the source and member names only
 * to build their type-mismatch messages.
 */
#include "platform/automation/dispatch.h"

#include <charconv>
#include <cmath>

#include "platform/automation/members.h"
#include "platform/automation/value_convert.h"
#include "platform/core/error.h"
#include "platform/core/strings.h"

namespace automation {

std::string_view kindName(Kind kind) {
    switch (kind) {
        case Kind::Get:
            return "get";
        case Kind::Put:
            return "put";
        case Kind::Call:
            return "call";
    }
    // Reached only for a value outside the three members of Kind.
    return "?";
}

std::string foldCase(std::string_view s) { return platform::lowerCase(s); }

namespace detail {

void typeMismatch(std::string_view source, std::string_view member, const Value& v,
                  std::string_view expected) {
    throw platform::Error(errc::kTypeMismatch, std::string(source),
                          "Type mismatch: " + std::string(member) + " expects " +
                              std::string(expected) + ", got " + v.dump());
}

void overflow(std::string_view source, std::string_view member, const Value& v) {
    throw platform::Error(errc::kOverflow, std::string(source),
                          "Overflow: " + v.dump() + " is out of range for " + std::string(member));
}

double toNumber(const Value& v, std::string_view source, std::string_view member) {
    if (v.is_number()) return v.get<double>();
    // True becomes -1, as automation booleans do.
    if (v.is_boolean()) return v.get<bool>() ? -1.0 : 0.0;
    if (v.is_string()) {
        const auto s = platform::trimBlanks(v.get_ref<const std::string&>(), " ");
        if (!s.empty()) {
            double d = 0;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
            // The whole trimmed text must form a finite number. " 12.5 " gives 12.5, while
            // "12abc", a blank-only text or "inf" is a type mismatch.
            if (ec == std::errc() && p == s.data() + s.size() && std::isfinite(d)) return d;
        }
    }
    typeMismatch(source, member, v, "a number");
}

bool toBool(const Value& v, std::string_view source, std::string_view member) {
    if (v.is_boolean()) return v.get<bool>();
    // Any nonzero number is true, including -1 and 0.5.
    if (v.is_number()) return v.get<double>() != 0;
    if (v.is_string()) {
        // Only "true" and "false" are accepted, in any case; "1" or "yes" is a type mismatch.
        std::string s = foldCase(v.get_ref<const std::string&>());
        if (s == "true") return true;
        if (s == "false") return false;
    }
    typeMismatch(source, member, v, "a boolean");
}

std::string toText(const Value& v, std::string_view source, std::string_view member) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
    // Numbers keep their JSON text, so 3 gives "3" and 2.5 gives "2.5". Null, arrays and objects
    // are type mismatches.
    if (v.is_number()) return v.dump();
    typeMismatch(source, member, v, "a text");
}

void wrongArguments(std::string_view source, std::string_view member, size_t expected, size_t got) {
    throw platform::Error(
        errc::kWrongArguments, std::string(source),
        "Wrong number of arguments or invalid property assignment: " + std::string(member) +
            " takes " + std::to_string(expected) + ", got " + std::to_string(got));
}

}  // namespace detail

void noSuchMember(std::string_view source, std::string_view member, Kind kind) {
    throw platform::Error(errc::kNoSuchMember, std::string(source),
                          "Object doesn't support this property or method: " + std::string(member) +
                              " (" + std::string(kindName(kind)) + ")");
}

}  // namespace automation
