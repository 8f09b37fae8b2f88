/*
 * Runs the steps of a routine under an Abort/Retry/Ignore policy. decide() first spends the
 * automatic retries, then shows the message box and maps its answer to a StepAnswer. step() hands
 * itself to platform::runStep as the policy and records each exception as an Error, so an Abort
 * can carry the failure in Aborted. tryStep() and recoverable() turn that exception back into a
 * plain result.
 */
#include "platform/ui/recovery.h"

#include "platform/ui/services.h"

namespace ui {

Recovery::Recovery(RecoveryBox box) : box_(std::move(box)) {}

Recovery& Recovery::autoRetry(int n, std::function<void(const platform::Error&)> onRetry) {
    maxAuto_ = n;
    onRetry_ = std::move(onRetry);
    return *this;
}

Recovery& Recovery::onFailure(std::function<void(const platform::Error&)> fn) {
    onFailure_ = std::move(fn);
    return *this;
}

Recovery& Recovery::onAbort(std::function<void(const platform::Error&)> fn) {
    onAbort_ = std::move(fn);
    return *this;
}

// With autoRetry(2), the first two failures return Retry silently (autoCount_ becomes 1, then 2),
// and the third shows the box; a Retry or Ignore answer sets the count back to 0.
platform::StepAnswer Recovery::decide(const platform::Error& failure) {
    if (autoCount_ < maxAuto_) {
        ++autoCount_;
        if (onRetry_) onRetry_(failure);
        return platform::StepAnswer::Retry;
    }
    if (onFailure_) onFailure_(failure);
    std::string text = box_.text ? box_.text(failure) : failure.description;
    int answer = msgBox(text, vbAbortRetryIgnore | box_.icon, box_.title);
    if (answer == vbRetry) {
        autoCount_ = 0;
        return platform::StepAnswer::Retry;
    }
    if (answer == vbIgnore) {
        autoCount_ = 0;
        ++ignored_;
        return platform::StepAnswer::Ignore;
    }
    // Abort, or any answer a foreign service gives that is not Retry or Ignore.
    if (onAbort_) onAbort_(failure);
    return platform::StepAnswer::Abort;
}

bool Recovery::step(const std::function<void()>& fn) {
    // Each failed attempt overwrites failure and rethrows, so runStep still sees the exception;
    // after an Abort, failure holds the last attempt's error.
    platform::Error failure(0, "", "");
    const auto result = platform::runStep(*this, [&] {
        try {
            fn();
        } catch (const std::exception& e) {
            failure = asError(e);
            throw;
        }
    });
    if (result == StepResult::Aborted) throw Aborted{failure};
    return result == StepResult::Done;
}

StepResult Recovery::tryStep(const std::function<void()>& fn) {
    try {
        return step(fn) ? StepResult::Done : StepResult::Ignored;
    } catch (const Aborted&) {
        return StepResult::Aborted;
    }
}

// Only Aborted is caught here; any other exception from the routine propagates to the caller.
bool recoverable(const std::function<void()>& routine) {
    try {
        routine();
        return true;
    } catch (const Aborted&) {
        return false;
    }
}

}  // namespace ui
