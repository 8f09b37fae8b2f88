#pragma once
// SIGTERM and SIGINT as events of the loop: while an object of this class lives, the two
// signals no longer end the process at once but call the handler on the loop's thread, so a
// program can close its windows and return from main like any other ending.

#include <functional>

#include "platform/core/event_loop.h"

namespace platform {

class TerminationSignals {
  public:
    // Blocks the signals for the process (create it before any other thread starts) and
    // watches them on `loop`. Throws platform::Error when the signal descriptor cannot be made.
    TerminationSignals(EventLoop& loop, std::function<void(int signal)> handler);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

  private:
    EventLoop& loop_;
    std::function<void(int)> handler_;
    int fd_ = -1;
    EventLoop::Id watch_ = 0;
};

}  // namespace platform
