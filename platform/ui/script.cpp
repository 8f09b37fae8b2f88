/*
 * Parses one automation line ("ui VERB ...", where the leading ui may be left out) into a JSON
 * request carrying "op" and the verb's fields. runScriptLine passes that request to
 * serveUiRequest. nextScriptWord splits words at spaces and tabs. Each kVerbs entry parses the
 * rest of the line through a Reader, which quotes the verb's usage in every error. Syntax errors
 * raise platform::Error with errc::kInvalidValue.
 */
#include "platform/ui/script.h"

#include <charconv>
#include <string>
#include <utility>

#include "platform/core/error.h"
#include "platform/core/strings.h"
#include "platform/ui/ui_requests.h"

namespace ui {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

[[noreturn]] void syntax(const std::string& what) {
    throw platform::Error(platform::errc::kInvalidValue, "ui", what);
}

// What one verb reads after its name; `usage` is quoted in the errors.
struct Reader {
    // Consumed from the front as words are read; after nextScriptWord it carries no leading
    // blanks, so empty means nothing is left.
    std::string_view rest;
    const char* usage;

    std::string word(const char* what) {
        std::string_view w = nextScriptWord(rest);
        if (w.empty()) syntax(std::string("Missing ") + what + "; usage: " + usage);
        return std::string(w);
    }
    // The rest of the line as it stands (texts with blanks: keys, paths, node keys).
    std::string text(const char* what) {
        if (rest.empty()) syntax(std::string("Missing ") + what + "; usage: " + usage);
        // Emptying rest lets a following end() pass.
        return std::string(std::exchange(rest, {}));
    }
    // The rest of the line as a JSON value when it is one, else as a text.
    Value value(const char* what) {
        std::string t = text(what);
        Value v = Value::parse(t, nullptr, false);
        return v.is_discarded() ? Value(t) : v;
    }
    void end() const {
        if (!rest.empty()) syntax("Unexpected \"" + std::string(rest) + "\"; usage: " + usage);
    }
    // FORM CONTROL[(INDEX)]: "index" only when written.
    void target(Value& request) {
        request["form"] = word("FORM");
        std::string control = word("CONTROL");
        size_t open = control.find('(');
        if (open != std::string::npos) {
            auto badControl = [&] {
                syntax("Bad control \"" + control + "\"; write NAME or NAME(INDEX)");
            };
            if (open == 0 || control.back() != ')' || open + 2 >= control.size()) badControl();
            int index = 0;
            // e points at the closing parenthesis, so the index must fill everything between the
            // brackets, which rejects "A(3x)".
            const char* e = control.data() + control.size() - 1;
            auto [p, ec] = std::from_chars(control.data() + open + 1, e, index);
            if (ec != std::errc() || p != e) badControl();
            request["index"] = index;
            control.resize(open);
        }
        request["control"] = control;
    }
    // The whole word must convert to an int64_t, so "10px" is rejected.
    int64_t number(const char* what) {
        std::string w = word(what);
        int64_t v = 0;
        auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (ec != std::errc() || p != w.data() + w.size())
            syntax("Bad " + std::string(what) + " \"" + w + "\", not a number; usage: " + usage);
        return v;
    }
    // PATH or CANCEL of the dialog answers.
    void pathOrCancel(Value& request) {
        std::string path = text("PATH");
        // The exact text CANCEL is always taken as a cancel, never as a path.
        if (path == "CANCEL")
            request["cancel"] = true;
        else
            request["path"] = path;
    }
};

using Parse = void (*)(Reader&, Value&);

void targetOnly(Reader& r, Value& req) {
    r.target(req);
    r.end();
}

// The node key takes the rest of the line, so it may contain blanks.
void targetAndNode(Reader& r, Value& req) {
    r.target(req);
    req["node"] = r.text("NODE-KEY");
}

// Searched in order by exact name; the same order lists the verbs in the unknown-verb error.
const struct Verb {
    const char* name;
    const char* usage;
    Parse parse;
} kVerbs[] = {
    {"forms", "ui forms", [](Reader& r, Value&) { r.end(); }},
    {"boxes", "ui boxes", [](Reader& r, Value&) { r.end(); }},
    {"get", "ui get FORM CONTROL[(INDEX)] [PROPERTY]",
     [](Reader& r, Value& req) {
         r.target(req);
         if (!r.rest.empty()) req["property"] = r.word("PROPERTY");
         r.end();
     }},
    {"set", "ui set FORM CONTROL[(INDEX)] PROPERTY VALUE",
     [](Reader& r, Value& req) {
         r.target(req);
         req["property"] = r.word("PROPERTY");
         req["value"] = r.value("VALUE");
     }},
    {"key", "ui key FORM CONTROL[(INDEX)] TEXT",
     [](Reader& r, Value& req) {
         r.target(req);
         req["text"] = r.text("TEXT");
     }},
    {"click", "ui click FORM CONTROL[(INDEX)]", targetOnly},
    {"dblclick", "ui dblclick FORM CONTROL[(INDEX)]", targetOnly},
    {"focus", "ui focus FORM CONTROL[(INDEX)]", targetOnly},
    {"select", "ui select FORM CONTROL[(INDEX)] POSITION|TEXT",
     [](Reader& r, Value& req) {
         r.target(req);
         req["entry"] = r.value("POSITION or TEXT");
     }},
    {"tab", "ui tab FORM CONTROL[(INDEX)] NUMBER|CAPTION",
     [](Reader& r, Value& req) {
         r.target(req);
         req["tab"] = r.value("NUMBER or CAPTION");
     }},
    {"check", "ui check FORM CONTROL[(INDEX)] NODE-KEY", targetAndNode},
    {"uncheck", "ui uncheck FORM CONTROL[(INDEX)] NODE-KEY", targetAndNode},
    {"menu", "ui menu FORM MENU[(INDEX)]", targetOnly},
    {"close", "ui close FORM",
     [](Reader& r, Value& req) {
         req["form"] = r.word("FORM");
         r.end();
     }},
    {"mouse", "ui mouse down|move|up FORM CONTROL[(INDEX)] X Y|up|down",
     [](Reader& r, Value& req) {
         std::string action = r.word("down, move or up");
         if (action != "down" && action != "move" && action != "up")
             syntax("Bad mouse action \"" + action + "\"; usage: " + r.usage);
         req["action"] = action;
         r.target(req);
         // Compared against the whole remainder, so "up" or "down" counts only as the last word.
         // For example, "ui mouse down F Btn up" stores half "up", while "... 10 20" stores x 10
         // and y 20.
         if (r.rest == "up" || r.rest == "down") {
             req["half"] = r.word("X");
         } else {
             req["x"] = r.number("X");
             req["y"] = r.number("Y");
         }
         r.end();
     }},
    {"answer", "ui answer BUTTON",
     [](Reader& r, Value& req) {
         req["button"] = r.word("BUTTON");
         r.end();
     }},
    {"answer-file", "ui answer-file PATH|CANCEL",
     [](Reader& r, Value& req) { r.pathOrCancel(req); }},
    {"answer-print", "ui answer-print PDF-PATH|CANCEL",
     [](Reader& r, Value& req) { r.pathOrCancel(req); }},
    {"advance", "ui advance MS",
     [](Reader& r, Value& req) {
         int64_t ms = r.number("MS");
         if (ms < 0) syntax("Bad MS \"" + std::to_string(ms) + "\", below 0; usage: " + r.usage);
         req["ms"] = ms;
         r.end();
     }},
    {"screenshot", "ui screenshot DIR", [](Reader& r, Value& req) { req["dir"] = r.text("DIR"); }},
    {"widget", "ui widget FORM CONTROL[(INDEX)] | ui widget box BUTTON",
     [](Reader& r, Value& req) {
         // Peeks at a copy so nothing is consumed. Because of this, "ui widget box NAME" always
         // reads as a box button, even when a form is named box.
         std::string_view rest = r.rest;
         if (nextScriptWord(rest) == "box") {
             r.word("box");
             req["box"] = r.word("BUTTON");
         } else {
             r.target(req);
         }
         r.end();
     }},
};

}  // namespace

// Only one leading "ui" is skipped, and verb names match case-sensitively.
Value parseScriptLine(std::string_view line) {
    std::string_view rest = line;
    std::string_view verb = nextScriptWord(rest);
    if (verb == "ui") verb = nextScriptWord(rest);
    for (const auto& v : kVerbs) {
        if (verb != v.name) continue;
        Value request{{"op", v.name}};
        Reader reader{rest, v.usage};
        v.parse(reader, request);
        return request;
    }
    std::string verbs;
    for (const auto& v : kVerbs) verbs += std::string(verbs.empty() ? "" : ", ") + v.name;
    // syntax() never returns, so control cannot run past the end of the function.
    syntax(verb.empty() ? "Missing VERB after ui; use " + verbs
                        : "Unknown ui request \"" + std::string(verb) + "\"; use " + verbs);
}

Value runScriptLine(std::string_view line) { return serveUiRequest(parseScriptLine(line)); }

std::string_view trimBlanks(std::string_view s) { return platform::trimBlanks(s); }

// For example, "  get  F" returns "get" and leaves rest as "F". An empty or all-blank input
// returns an empty word.
std::string_view nextScriptWord(std::string_view& rest) {
    rest = trimBlanks(rest);
    size_t n = 0;
    while (n < rest.size() && !isBlank(rest[n])) ++n;
    std::string_view word = rest.substr(0, n);
    rest = trimBlanks(rest.substr(n));
    return word;
}

}  // namespace ui
