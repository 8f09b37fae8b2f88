/*
 * Decides what happens to a failed transfer statement, and runs a statement so that the decision
 * takes effect, turning Abort into a thrown TransferAborted.
 */
#include "transfer/rules/apply_retry.h"

#include "transfer/rules/log_lines.h"

namespace transfer::rules {

platform::StepAnswer ApplyRetry::decide(const platform::Error& failure) {
    // An offline failure is skipped without touching the retry count or calling the hook.
    if (!online_()) {
        log_.error(failure.description);
        return platform::StepAnswer::Ignore;
    }
    if (onOnlineFailure) onOnlineFailure();
    if (retries_ < kAutomaticRetries) {
        ++retries_;
        log_.error(repeating(failure.description));
        return platform::StepAnswer::Retry;
    }
    log_.error(failure.description);
    const platform::StepAnswer answer = ask_.decide(failure);
    if (answer != platform::StepAnswer::Abort) retries_ = 0;
    return answer;
}

bool statement(platform::FailurePolicy& policy, const std::function<void()>& fn) {
    platform::Error failure(0, "", "");
    const auto result = platform::runStep(policy, [&] {
        try {
            fn();
        } catch (const std::exception& e) {
            // The Error is kept for TransferAborted and the exception rethrown, so runStep still
            // sees the failure.
            failure = platform::asError(e);
            throw;
        }
    });
    if (result == platform::StepResult::Aborted) throw TransferAborted{failure};
    return result == platform::StepResult::Done;
}

}  // namespace transfer::rules
