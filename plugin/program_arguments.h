#pragma once
// The program's arguments, read once in main() into one structure that every start-up routine
// takes: which way the executable was started and the command line the registration reads.

#include <string>
#include <vector>

namespace plugin {

struct ProgramArguments {
    // As main() received them; the renderer takes its own options from them (Qt may remove some).
    int* argc = nullptr;
    char** argv = nullptr;
    // The arguments after the program's name.
    std::vector<std::string> words;
    // The words joined by blanks: the command line the registration parses.
    std::string commandLine;
    // Started by the component system to serve objects ("--automation").
    bool automation = false;
    // No renderer: "--headless", QBX_HEADLESS=1, or no display at all.
    bool headless = false;
};

ProgramArguments readProgramArguments(int& argc, char** argv);

}  // namespace plugin
