/*
 * Finds a program by name and starts it detached through platform::startDetached. Any start
 * failure is rethrown as an errc::kIo error naming the resolved path. locate tries three places in
 * order: a name with a folder part is taken as given, then the program folder, then each PATH
 * entry. windowStyle is accepted but not used.
 */
#include "platform/shell/start_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/detached_start.h"
#include "platform/core/error.h"

namespace shell {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void cannotStart(const fs::path& program, const std::string& why) {
    throw platform::Error(platform::errc::kIo, "shell",
                          "Cannot start \"" + program.string() + "\": " + why);
}

bool executable(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

fs::path locate(const fs::path& program, const fs::path& programFolder) {
    // A name with any folder part, such as "./tool" or "bin/tool", is returned without checking
    // that it exists or can run.
    if (program.has_parent_path()) return program;
    if (!programFolder.empty() && executable(programFolder / program))
        return programFolder / program;
    if (const char* path = std::getenv("PATH")) {
        std::string dirs = path;
        // Using `<=` lets the entry after the last colon be read. With PATH="/a:/b", start takes
        // the values 0, 3 and 6, and 6 ends the loop. Empty entries from "::" or a leading colon
        // are skipped rather than meaning the current folder.
        for (size_t start = 0; start <= dirs.size();) {
            size_t end = dirs.find(':', start);
            if (end == std::string::npos) end = dirs.size();
            fs::path dir = dirs.substr(start, end - start);
            if (!dir.empty() && executable(dir / program)) return dir / program;
            start = end + 1;
        }
    }
    // The search failed everywhere, including when PATH is unset.
    cannotStart(program, "no such program beside this one or along PATH");
}

}  // namespace

void startProgram(const fs::path& program, const std::vector<std::string>& arguments,
                  const fs::path& programFolder, int /*windowStyle*/) {
    const fs::path exe = locate(program, programFolder);
    try {
        platform::startDetached({exe, arguments, {}});
    } catch (const platform::Error& e) {
        cannotStart(exe, e.description);
    }
}

}  // namespace shell
