/*
 * Starts a program detached through a double fork. The child opens a new session, forks the
 * grandchild that execs the program, sends the grandchild's pid back through one pipe and exits at
 * once, so the caller waits only for that short-lived child. A second close-on-exec pipe reports
 * the exec: end of file means the exec succeeded, and an errno value means it failed.
 */
#include "platform/core/detached_start.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/error.h"

extern char** environ;

namespace platform {
namespace {

[[noreturn]] void fail(const std::string& why) { throw Error(errc::kIo, "platform", why); }

void closeBoth(int fds[2]) {
    ::close(fds[0]);
    ::close(fds[1]);
}

template <class T>
bool readWhole(int fd, T& value) {
    ssize_t n;
    // Retries reads cut short by a signal; end of file or a short read counts as failure, which is
    // how a closed exec pipe means success.
    while ((n = ::read(fd, &value, sizeof value)) < 0 && errno == EINTR) {
    }
    return n == static_cast<ssize_t>(sizeof value);
}

}  // namespace

pid_t startDetached(const DetachedStart& start) {
    std::string exe = start.program.string(), output = start.outputFile.string();
    std::vector<std::string> words{exe};
    words.insert(words.end(), start.arguments.begin(), start.arguments.end());
    // Built before the fork so the child allocates nothing; the pointers stay valid while words
    // lives.
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    // The pid pipe carries the program's process id from the middle process; the exec pipe
    // closes on a successful exec, and a failed one writes its errno into it.
    int pidPipe[2], execPipe[2];
    if (::pipe2(pidPipe, O_CLOEXEC) != 0) fail(std::strerror(errno));
    if (::pipe2(execPipe, O_CLOEXEC) != 0) {
        const int err = errno;
        closeBoth(pidPipe);
        fail(std::strerror(err));
    }
    // Only async-signal-safe calls between fork and exec: the caller may have threads.
    const pid_t child = ::fork();
    // errno is saved at once, before the closes below can change it.
    const int forkError = child < 0 ? errno : 0;
    if (child == 0) {
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            if (!output.empty()) {
                const int in = ::open("/dev/null", O_RDONLY);
                if (in >= 0) ::dup2(in, 0);
                const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
                if (out >= 0) {
                    ::dup2(out, 1);
                    ::dup2(out, 2);
                }
            }
            ::execve(exe.c_str(), argv.data(), environ);
            const int err = errno;
            (void)!::write(execPipe[1], &err, sizeof err);
            ::_exit(127);
        }
        (void)!::write(pidPipe[1], &grandchild, sizeof grandchild);
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(pidPipe[1]);
    ::close(execPipe[1]);
    pid_t started = -1;
    if (child > 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // If the child died before writing the pid, nothing is read and started stays -1.
        if (!readWhole(pidPipe[0], started)) started = -1;
    }
    int execError = 0;
    // The write ends close here and, in the grandchild, on exec or exit, so this read returns once
    // the exec is decided.
    const bool execFailed = started > 0 && readWhole(execPipe[0], execError);
    ::close(pidPipe[0]);
    ::close(execPipe[0]);
    if (child < 0 || started <= 0)
        fail(std::string("fork failed: ") + std::strerror(forkError ? forkError : EAGAIN));
    if (execFailed) fail(std::strerror(execError));
    return started;
}

}  // namespace platform
