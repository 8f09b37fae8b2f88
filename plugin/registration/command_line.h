#pragma once
// The program's command line when it runs as a plain program (not started by a director).

#include <optional>
#include <string>
#include <string_view>

namespace plugin {

enum class CommandLineAction {
    Register,         // "/regplugin": the language stays as it is (empty)
    RegisterGerman,   // "/regplugin /german"
    RegisterEnglish,  // "/regplugin /english"
    Deregister,       // "/deregplugin", with or without "/deregmode:-1", ":0" or ":1"
    OpenWindow,       // anything else: the registration window
};

// The action of a command line: trimmed of blanks, lower-cased, compared exactly.
CommandLineAction ParseCommandLine(std::string_view commandLine);

// Runs a registration or deregistration action and returns the exit status (0 when it
// succeeded, 1 when the plug-in's key was not written or not deleted); nothing for OpenWindow,
// which the caller shows.
std::optional<int> RunCommandLineAction(CommandLineAction action);

}  // namespace plugin
