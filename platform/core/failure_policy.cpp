/*
 * Runs a step under a failure policy: every std::exception becomes a platform::Error, and the
 * policy is asked after each failure until the step completes or the answer is Ignore or Abort.
 */
#include "platform/core/failure_policy.h"

namespace platform {

Error asError(const std::exception& e) {
    if (auto* err = dynamic_cast<const Error*>(&e)) return *err;
    return Error(errc::kGeneric, "", e.what());
}

StepResult runStep(FailurePolicy& policy, const std::function<void()>& step) {
    for (;;) {
        Error failure(0, "", "");
        try {
            step();
            return StepResult::Done;
        } catch (const std::exception& e) {
            failure = asError(e);
        }
        switch (policy.decide(failure)) {
            case StepAnswer::Retry:
                continue;
            case StepAnswer::Ignore:
                return StepResult::Ignored;
            case StepAnswer::Abort:
                return StepResult::Aborted;
        }
    }
}

}  // namespace platform
