/*
 * Splits the argument text of a script line into JSON values: tokenLength finds where each
 * blank-separated value ends and parseValues parses it, turning a word `@NAME` into a placeholder
 * object for the runner to fill in.
 */
#include "platform/automation/script_parse.h"

#include <string>

#include "platform/core/error.h"
#include "platform/ui/script.h"

namespace automation::script {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

[[noreturn]] void syntax(const std::string& what) {
    throw platform::Error(platform::errc::kInvalidValue, "qbx", what);
}

// Length of the JSON token starting s: a string, a bracketed array or object (strings inside
// skipped), or anything up to the next blank.
size_t tokenLength(std::string_view s) {
    size_t i = 0;
    int depth = 0;
    bool inString = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            // A string at depth 0 ends the token at its closing quote, so for `"a b" 7` this
            // returns 5; a backslash skips the next character, so `\"` does not end the string.
            if (!inString && depth == 0) return i + 1;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) return i + 1;
        } else if (depth == 0 && isBlank(c)) {
            return i;
        }
    }
    return s.size();
}

}  // namespace

Value parseValues(std::string_view text) {
    Value out = Value::array();
    text = ui::trimBlanks(text);
    while (!text.empty()) {
        size_t n = tokenLength(text);
        std::string token(text.substr(0, n));
        // A token must be followed by a blank or the end: `[1,2]x` stops at 5 and fails, quoting
        // `[1,2]x` in the message.
        if (n < text.size() && !isBlank(text[n]))
            syntax("Not a JSON value: " + std::string(text.substr(0, n + 1)) +
                   " (separate values by blanks)");
        // A lone `@` is no name; it goes to the JSON parser, where it fails.
        if (token.size() > 1 && token[0] == '@') {
            out.push_back(Value{{kScriptObjectKey, token.substr(1)}});
        } else {
            Value v = Value::parse(token, nullptr, false);
            if (v.is_discarded()) syntax("Not a JSON value: " + token);
            out.push_back(std::move(v));
        }
        text = ui::trimBlanks(text.substr(n));
    }
    return out;
}

}  // namespace automation::script
