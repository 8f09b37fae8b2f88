#pragma once
// The failure handling of a transfer: a failed statement is retried automatically up to five
// times over the whole run, each retry logged with the error and "  repeating..."; the sixth
// failure is logged and goes to the caller's policy (the window's Abort/Retry/Ignore box, or
// "fail with the error" on a command line), whose Retry and Ignore start the count again. While
// the device is not configured and online a failure is logged and the statement skipped.

#include <functional>
#include <string>

#include "platform/core/failure_policy.h"

namespace transfer::rules {

// Where a transfer's lines go: requests and errors.
struct TransferLog {
    std::function<void(const std::string&)> command;
    std::function<void(const std::string&)> error;
};

class ApplyRetry : public platform::FailurePolicy {
  public:
    static constexpr int kAutomaticRetries = 5;

    // `online` is asked at every failure; `ask` decides once the automatic retries are used up.
    ApplyRetry(TransferLog& log, std::function<bool()> online, platform::FailurePolicy& ask)
        : log_(log), online_(std::move(online)), ask_(ask) {}

    // Runs first at every failure while the device is online (the window puts an input
    // variable's field back).
    std::function<void()> onOnlineFailure;

    platform::StepAnswer decide(const platform::Error& failure) override;

    int retries() const { return retries_; }  // automatic retries since the start or last answer

  private:
    TransferLog& log_;
    std::function<bool()> online_;
    platform::FailurePolicy& ask_;
    int retries_ = 0;
};

// Thrown out of a transfer when the policy answered Abort; the caller ends the run.
struct TransferAborted {
    platform::Error error;
};

// Runs one statement of a transfer under the policy: true when it ran, false when it was
// skipped (Ignore). Abort throws TransferAborted.
bool statement(platform::FailurePolicy& policy, const std::function<void()>& fn);

}  // namespace transfer::rules
