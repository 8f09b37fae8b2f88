#pragma once
// What a routine of many steps does when one of them fails. The routine says what failed (a
// platform::Error); its caller decides what follows: a window asks the user (ui::Recovery, the
// Abort/Retry/Ignore box), a command line fails with the error (FailWithError).
//
//   platform::FailWithError fail;
//   if (platform::runStep(policy, [&] { list = device.Interface(); }) != StepResult::Done)
//       return nullptr;  // ignored or aborted: the step's result is missing

#include <functional>
#include <stdexcept>

#include "platform/core/error.h"

namespace platform {

enum class StepAnswer { Retry, Ignore, Abort };
enum class StepResult { Done, Ignored, Aborted };

class FailurePolicy {
  public:
    virtual ~FailurePolicy() = default;
    // The answer to a failed step. May throw to end the routine at once.
    virtual StepAnswer decide(const Error& failure) = 0;
};

// Rethrows the failure: the routine ends with the error that says what failed.
class FailWithError final : public FailurePolicy {
  public:
    StepAnswer decide(const Error& failure) override { throw failure; }
};

// A step's failure as a platform::Error (any other std::exception becomes errc::kGeneric).
Error asError(const std::exception& e);

// Runs a step under the policy: Retry runs it again, Ignore and Abort end it with that result.
StepResult runStep(FailurePolicy& policy, const std::function<void()>& step);

}  // namespace platform
