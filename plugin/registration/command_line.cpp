/*
 * Turns the program's command line into a registration action and runs it. ParseCommandLine
 * compares the whole trimmed, lower-cased line with a fixed table and falls back to opening the
 * window. RunCommandLineAction sets the registration language when the action names one, then
 * registers or deregisters and maps the boolean result to exit status 0 or 1.
 */
#include "plugin/registration/command_line.h"

#include <cctype>

#include "platform/core/strings.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/registration.h"

namespace plugin {

CommandLineAction ParseCommandLine(std::string_view commandLine) {
    // Example: "  /RegPlugIn /German " becomes "/regplugin /german", which maps to RegisterGerman;
    // any line outside the table opens the window.
    const std::string line = platform::lowerCase(platform::trimBlanks(commandLine, " "));
    if (line.empty()) return CommandLineAction::OpenWindow;

    struct Row {
        std::string_view text;
        CommandLineAction action;
    };
    static constexpr Row kTable[] = {
        {"/regplugin", CommandLineAction::Register},
        {"/deregplugin", CommandLineAction::Deregister},
        {"/regplugin /german", CommandLineAction::RegisterGerman},
        {"/regplugin /english", CommandLineAction::RegisterEnglish},
        {"/deregplugin /deregmode:-1", CommandLineAction::Deregister},
        {"/deregplugin /deregmode:0", CommandLineAction::Deregister},
        {"/deregplugin /deregmode:1", CommandLineAction::Deregister},
    };
    for (const Row& row : kTable)
        if (line == row.text) return row.action;
    return CommandLineAction::OpenWindow;
}

std::optional<int> RunCommandLineAction(CommandLineAction action) {
    auto& s = state();
    switch (action) {
        case CommandLineAction::RegisterGerman:
            s.RegistrationLanguage = "german";
            return RegisterPlugIn(false) ? 0 : 1;
        case CommandLineAction::RegisterEnglish:
            s.RegistrationLanguage = "english";
            return RegisterPlugIn(false) ? 0 : 1;
        case CommandLineAction::Register:
            // Plain Register keeps whatever language the state already holds.
            return RegisterPlugIn(false) ? 0 : 1;
        case CommandLineAction::Deregister:
            // The mode written in the command line is not used: every network is cleaned up.
            return DeregisterPlugIn(1, true) ? 0 : 1;
        case CommandLineAction::OpenWindow:
            break;
    }
    return std::nullopt;
}

}  // namespace plugin
