// The director-script reader: every command line gets one output line, "ok ..." or an error
// line "error NUMBER SOURCE|DESCRIPTION" whose description says what is wrong. `create` lines
// are left out: they would start servers. `ui` lines are answered in this process with their
// parsed request.

#include <sstream>

#include "platform/automation/script_parse.h"
#include "platform/automation/script_runner.h"
#include "platform/ui/script.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

int directorScript(const uint8_t* data, size_t size) {
    std::string script;
    int commands = 0;
    std::istringstream lines{std::string(text(data, size))};
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string_view rest = line;
        const std::string_view verb = ui::nextScriptWord(rest);
        if (verb == "create") continue;
        if (!verb.empty() && verb.front() != '#') ++commands;
        script += line + "\n";
        refusedWithReason([&] { (void)automation::script::parseValues(rest); },
                          [](const platform::Error&) { return true; });
    }

    automation::ScriptOptions options;
    options.localUi = [](const automation::Value& request) { return request; };
    std::istringstream in(script);
    std::ostringstream out;
    try {
        automation::runScript(in, out, options);
    } catch (const std::exception& e) {
        fault(std::string("the script escaped with ") + e.what());
    }
    int outputs = 0;
    std::istringstream answers(out.str());
    for (std::string answer; std::getline(answers, answer); ++outputs) {
        if (answer == "ok" || answer.starts_with("ok ")) continue;
        const size_t bar = answer.find('|');
        if (!answer.starts_with("error ") || bar == std::string::npos || bar + 1 >= answer.size())
            fault("an output line neither ok nor an error with its reason: " + answer);
    }
    if (outputs != commands)
        fault(std::to_string(commands) + " commands gave " + std::to_string(outputs) +
              " output lines");
    return 0;
}

}  // namespace fuzz
