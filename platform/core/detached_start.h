#pragma once
// Starting a program as a process of its own: it runs in a new session, is nobody's child (the
// middle process ends at once, so no zombie stays) and is never waited for.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct DetachedStart {
    std::filesystem::path program;       // the executable itself, not looked up along PATH
    std::vector<std::string> arguments;  // after the program's name
    // Standard input from /dev/null and output and errors appended to this file; empty: all
    // three as the caller has them.
    std::filesystem::path outputFile;
};

// Starts the program and returns its process id once it runs. Throws platform::Error
// (errc::kIo) with the reason ("fork failed: ...", or why the program could not be executed).
pid_t startDetached(const DetachedStart& start);

}  // namespace platform
