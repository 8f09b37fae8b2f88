/*
 * Checks that a text is a program id of exactly sixteen hex digits, and compares two ids only on
 * the digit positions a scope selects, ignoring letter case.
 */
#include "platform/catalog/program_id.h"

#include <cctype>

#include "platform/core/strings.h"

namespace catalog {

namespace {

// The digit positions [first, last) that count at each scope.
struct DigitRange {
    int first;
    int last;
};
// Indexed by scope: scope 1 compares digits 6 to 9, scope 6 all sixteen, and scope 0 an empty
// range.
constexpr DigitRange kScopeDigits[kMaxScope + 1] = {
    {0, 0}, {6, 10}, {6, 12}, {0, 6}, {0, 10}, {0, 12}, {0, 16},
};

}  // namespace

bool isProgramId(std::string_view text) {
    if (text.size() != 16) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool matchesAtScope(std::string_view templateId, std::string_view programId, int scope) {
    // An out-of-range scope or a malformed id yields false before the table is indexed.
    if (scope < 0 || scope > kMaxScope || !isProgramId(templateId) || !isProgramId(programId))
        return false;
    const auto [first, last] = kScopeDigits[scope];
    return platform::iequals(templateId.substr(first, last - first),
                             programId.substr(first, last - first));
}

}  // namespace catalog
