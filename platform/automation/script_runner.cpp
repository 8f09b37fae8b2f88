/*
 * Runs a director script one line at a time: the first word picks a command, and each command
 * writes one output line, `ok`, `ok VALUE`, `ok object` or `error NUMBER SOURCE|DESCRIPTION`.
 * Objects the script names live in a map until a release line or until the runner ends. runScript
 * feeds each input line to ScriptRunner::run and returns how many lines failed, capped at
 * kMaxStatus. ui lines go to the process of the last out-of-process object kept, or else to the
 * options' local handler.
 */
#include "platform/automation/script_runner.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/automation/connection.h"
#include "platform/automation/object_refs.h"
#include "platform/automation/script_parse.h"
#include "platform/automation/wire.h"
#include "platform/core/error.h"
#include "platform/ui/script.h"

namespace automation {
namespace {

// The failure count stops growing here, so runScript returns at most 125.
constexpr int kMaxStatus = 125;

// Keeps one output line per command: line breaks inside a text become blanks.
std::string oneLine(std::string s) {
    std::replace_if(
        s.begin(), s.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return s;
}

// For example `error N qbx|Missing PROGID; usage: create NAME PROGID`; the `|` parts the source
// from the description.
std::string errorLine(const platform::Error& e) {
    return "error " + std::to_string(e.number) + " " + oneLine(e.source) + "|" +
           oneLine(e.description);
}

[[noreturn]] void fail(int32_t number, const std::string& what) {
    throw platform::Error(number, "qbx", what);
}

class ScriptRunner {
  public:
    explicit ScriptRunner(const ScriptOptions& options) : options_(options) {}

    // Runs one line; returns its output line, or nothing for a comment or blank line.
    std::optional<std::string> run(std::string_view line, bool& failed) {
        failed = false;
        std::string_view rest = line;
        std::string_view verb = ui::nextScriptWord(rest);
        if (verb.empty() || verb.front() == '#') return std::nullopt;
        try {
            // References to objects made by this line live until its output is written.
            CallScope scope;
            Value v = execute(verb, rest);
            // The reference names an entry that the scope drops on return, so only its kind is
            // printed.
            if (isObjectValue(v)) return std::string("ok object");
            return v.is_null() ? std::string("ok") : "ok " + wire::toLine(v);
        } catch (const platform::Error& e) {
            failed = true;
            return errorLine(e);
        } catch (const std::exception& e) {
            // Errors of other kinds are reported under the generic error number.
            failed = true;
            return errorLine(platform::Error(platform::errc::kGeneric, "qbx", e.what()));
        }
    }

    ~ScriptRunner() {
        // Release in the order the objects were created, while their connections still live.
        for (const auto& name : order_) objects_.erase(name);
    }

  private:
    // Returns a reference into objects_, valid until that entry is erased.
    ObjectPtr& object(std::string_view name) {
        auto it = objects_.find(std::string(name));
        if (it == objects_.end())
            fail(platform::errc::kNotFound,
                 "No object named \"" + std::string(name) + "\"; create it first");
        return it->second;
    }

    // Takes one word off the front of rest, so successive calls read the words in order.
    static std::string word(std::string_view& rest, const char* what, const char* usage) {
        std::string_view w = ui::nextScriptWord(rest);
        if (w.empty())
            fail(platform::errc::kInvalidValue,
                 std::string("Missing ") + what + "; usage: " + usage);
        return std::string(w);
    }

    // The JSON values of the rest of a line with the script's objects in place of `@NAME`.
    Value values(std::string_view rest) {
        Value out = script::parseValues(rest);
        // Any one-key object with key `@` is replaced, whether it came from a `@NAME` word or was
        // written as JSON; objectValue needs the CallScope that run opens.
        for (Value& v : out)
            if (v.is_object() && v.size() == 1 && v.contains(script::kScriptObjectKey))
                v = objectValue(object(v[script::kScriptObjectKey].get<std::string>()));
        return out;
    }

    void keep(const std::string& name, ObjectPtr obj) {
        if (auto c = connectionOf(obj)) uiTarget_ = c;
        // Reusing a name replaces its object but keeps the name's first place in order_, so
        // `create a X` then `create a Y` leaves order_ as ["a"].
        if (!objects_.count(name)) order_.push_back(name);
        objects_[name] = std::move(obj);
    }

    static void end(std::string_view rest, const char* usage) {
        if (!rest.empty())
            fail(platform::errc::kInvalidValue,
                 "Unexpected \"" + std::string(rest) + "\"; usage: " + usage);
    }

    Value execute(std::string_view verb, std::string_view rest) {
        if (verb == "create") {
            const char* usage = "create NAME PROGID";
            std::string name = word(rest, "NAME", usage);
            std::string progId = word(rest, "PROGID", usage);
            end(rest, usage);
            keep(name, createObject(progId, options_.activation));
            return Value();
        }
        if (verb == "set") {
            const char* usage = "set NAME get|call OBJECT MEMBER ...";
            std::string name = word(rest, "NAME", usage);
            std::string_view inner = ui::nextScriptWord(rest);
            if (inner != "get" && inner != "call")
                fail(platform::errc::kInvalidValue,
                     "set names the object a get or call line returns; usage: " +
                         std::string(usage));
            // set runs the inner get or call on the rest of its line; its result is turned back
            // into an object while run's scope still holds the reference.
            Value v = execute(inner, rest);
            ObjectPtr obj =
                objectOfValue(v, "qbx", inner == "get" ? "set ... get" : "set ... call");
            // A null result gives a null object and lands here.
            if (!obj)
                fail(automation::errc::kTypeMismatch,
                     "The " + std::string(inner) + " line returned no object to name " + name);
            keep(name, std::move(obj));
            return Value();
        }
        if (verb == "get") {
            const char* usage = "get NAME MEMBER";
            std::string name = word(rest, "NAME", usage);
            std::string member = word(rest, "MEMBER", usage);
            end(rest, usage);
            return object(name)->get(member);
        }
        if (verb == "put") {
            const char* usage = "put NAME MEMBER JSON";
            std::string name = word(rest, "NAME", usage);
            std::string member = word(rest, "MEMBER", usage);
            Value args = values(rest);
            // `put a B 1 2` fails here: a put takes exactly one value.
            if (args.size() != 1)
                fail(platform::errc::kInvalidValue,
                     std::string("put takes one JSON value; usage: ") + usage);
            object(name)->invoke(member, Kind::Put, args);
            return Value();
        }
        if (verb == "call") {
            const char* usage = "call NAME MEMBER JSON...";
            std::string name = word(rest, "NAME", usage);
            std::string member = word(rest, "MEMBER", usage);
            return object(name)->invoke(member, Kind::Call, values(rest));
        }
        if (verb == "release") {
            const char* usage = "release NAME";
            std::string name = word(rest, "NAME", usage);
            end(rest, usage);
            // obj holds the object past the erase, so a remote object can still be released
            // explicitly.
            ObjectPtr obj = object(name);
            objects_.erase(name);
            // The find always succeeds: keep adds every name in objects_ to order_, and
            // object(name) above proved the name is there.
            order_.erase(std::find(order_.begin(), order_.end(), name));
            if (auto remote = std::dynamic_pointer_cast<RemoteObject>(obj)) remote->release();
            return Value();
        }
        if (verb == "ui") {
            Value request = ui::parseScriptLine(rest);
            // The last out-of-process object's process comes before the local handler.
            if (uiTarget_) return uiTarget_->ui(request);
            if (options_.localUi) return options_.localUi(request);
            fail(platform::errc::kState,
                 "No process to send ui requests to: create an object of an out-of-process class "
                 "first");
        }
        fail(platform::errc::kInvalidValue,
             "Unknown command \"" + std::string(verb) +
                 "\"; use create, set, get, put, call, release or ui");
    }

    // A reference: the ScriptOptions must outlive the runner, as runScript's parameter does.
    const ScriptOptions& options_;
    std::map<std::string, ObjectPtr> objects_;
    // Names in creation order, each once, used by the destructor to release in that order.
    std::vector<std::string> order_;
    std::shared_ptr<Connection> uiTarget_;  // the process of the last out-of-process object created
};

}  // namespace

// The script goes on after a failing line; std::endl flushes each output line as it is written.
int runScript(std::istream& in, std::ostream& out, const ScriptOptions& options) {
    ScriptRunner runner(options);
    int failures = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Dropping a trailing carriage return lets scripts with CRLF line ends run unchanged.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        bool failed = false;
        if (auto output = runner.run(line, failed)) out << *output << std::endl;
        if (failed && failures < kMaxStatus) ++failures;
    }
    return failures;
}

int runScriptFile(const std::string& file, std::ostream& out, const ScriptOptions& options) {
    // An empty name or `-` reads the script from standard input.
    if (file.empty() || file == "-") return runScript(std::cin, out, options);
    std::ifstream in(file);
    // An unreadable file writes one error line and counts as one failure.
    if (!in) {
        out << errorLine(platform::Error(
                   platform::errc::kIo, "qbx",
                   "Cannot read the script \"" + file + "\": " + std::strerror(errno)))
            << std::endl;
        return 1;
    }
    return runScript(in, out, options);
}

}  // namespace automation
