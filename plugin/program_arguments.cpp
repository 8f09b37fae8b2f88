/*
 * Reads the program's arguments once into a ProgramArguments: the words after the program name,
 * those words joined by blanks, whether the component system started the program, and whether it
 * runs without a renderer.
 */
#include "plugin/program_arguments.h"

#include <cstdlib>
#include <string_view>

#include "platform/automation/class_registry.h"

namespace plugin {
namespace {

// True only when the variable exists and holds at least one character.
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool envIs(const char* name, std::string_view value) {
    const char* v = std::getenv(name);
    return v && value == v;
}

}  // namespace

ProgramArguments readProgramArguments(int& argc, char** argv) {
    ProgramArguments a;
    a.argc = &argc;
    a.argv = argv;
    a.words = automation::programArguments(argc, argv);
    for (const auto& w : a.words) a.commandLine += (a.commandLine.empty() ? "" : " ") + w;
    a.automation = automation::startedForAutomation(a.words);
    // Any word equal to "--headless" is enough; otherwise QBX_HEADLESS must be exactly "1", or
    // none of the three display variables may be set (an empty one counts as unset).
    bool headlessWord = false;
    for (const auto& w : a.words) headlessWord = headlessWord || w == "--headless";
    // QT_QPA_PLATFORM=offscreen draws without a display (screenshots on servers).
    a.headless = headlessWord || envIs("QBX_HEADLESS", "1") ||
                 (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY") && !envSet("QT_QPA_PLATFORM"));
    return a;
}

}  // namespace plugin
