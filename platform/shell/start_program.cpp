#include "platform/shell/start_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/error.h"

extern char** environ;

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
    if (program.has_parent_path()) return program;
    if (!programFolder.empty() && executable(programFolder / program))
        return programFolder / program;
    if (const char* path = std::getenv("PATH")) {
        std::string dirs = path;
        for (size_t start = 0; start <= dirs.size();) {
            size_t end = dirs.find(':', start);
            if (end == std::string::npos) end = dirs.size();
            fs::path dir = dirs.substr(start, end - start);
            if (!dir.empty() && executable(dir / program)) return dir / program;
            start = end + 1;
        }
    }
    cannotStart(program, "no such program beside this one or along PATH");
}

}  // namespace

void startProgram(const fs::path& program, const std::vector<std::string>& arguments,
                  const fs::path& programFolder, int /*windowStyle*/) {
    const fs::path exe = locate(program, programFolder);
    std::string exeText = exe.string();
    std::vector<std::string> words{exeText};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    // The exec pipe closes on a successful exec; a failed one writes its errno into it.
    int execPipe[2];
    if (::pipe2(execPipe, O_CLOEXEC) != 0) cannotStart(exe, std::strerror(errno));
    // Only async-signal-safe calls between fork and exec. The middle process ends at once, so
    // the program is nobody's child and leaves no zombie behind.
    const pid_t child = ::fork();
    const int forkError = errno;
    if (child == 0) {
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execve(exeText.c_str(), argv.data(), environ);
            const int err = errno;
            (void)!::write(execPipe[1], &err, sizeof err);
            ::_exit(127);
        }
        if (grandchild < 0) {
            const int err = errno;
            (void)!::write(execPipe[1], &err, sizeof err);
        }
        ::_exit(0);
    }
    ::close(execPipe[1]);
    if (child < 0) {
        ::close(execPipe[0]);
        cannotStart(exe, std::strerror(forkError));
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    while ((n = ::read(execPipe[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    ::close(execPipe[0]);
    if (n == sizeof err) cannotStart(exe, std::strerror(err));
}

}  // namespace shell
