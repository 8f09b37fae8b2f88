/*
 * Turns SIGTERM and SIGINT into events of the loop. The constructor blocks both signals and opens
 * a signalfd for them, the loop calls back when that descriptor becomes readable, and the
 * destructor undoes these steps in reverse order.
 */
#include "platform/core/termination_signals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/error.h"

namespace platform {
namespace {
sigset_t terminationSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}
}  // namespace

TerminationSignals::TerminationSignals(EventLoop& loop, std::function<void(int)> handler)
    : loop_(loop), handler_(std::move(handler)) {
    const sigset_t set = terminationSet();
    ::sigprocmask(SIG_BLOCK, &set, nullptr);
    fd_ = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ < 0) {
        // errno is saved before sigprocmask can change it. The mask is restored here because no
        // object will exist to undo it.
        const int err = errno;
        ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
        throw Error(errc::kIo, "core",
                    std::string("Cannot watch the termination signals: ") + std::strerror(err));
    }
    watch_ = loop_.watchFd(fd_, [this] {
        signalfd_siginfo info{};
        // The descriptor is non-blocking, so the loop drains every queued signal and stops when
        // read returns less than a full record.
        while (::read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
            if (handler_) handler_(static_cast<int>(info.ssi_signo));
    });
}

TerminationSignals::~TerminationSignals() {
    // The watch is removed first so the loop never polls a closed descriptor.
    loop_.unwatchFd(watch_);
    ::close(fd_);
    const sigset_t set = terminationSet();
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace platform
