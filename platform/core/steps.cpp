/*
 * Runs steps so that a failing one is logged to the debug log and passed over instead of ending
 * the sequence. ignoreStepByStep calls ignoreStep for each step, and ignoreStep calls logSkipped
 * on a failure.
 */
#include "platform/core/steps.h"

#include <string>

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace platform {

void logSkipped(std::string_view where, const std::exception& failure) {
    std::string what = failure.what();
    // A platform::Error is logged with its description, number and source rather than its what()
    // text.
    if (const auto* e = dynamic_cast<const Error*>(&failure))
        what = e->description + " (" + std::to_string(e->number) + ", " + e->source + ")";
    debugLine("skipped", std::string(where) + " skipped: " + what);
}

bool ignoreStep(const std::function<void()>& step, std::string_view where) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        logSkipped(where, e);
        return false;
    }
}

int ignoreStepByStep(std::initializer_list<std::function<void()>> steps, std::string_view where) {
    int failed = 0;
    for (const auto& s : steps)
        if (!ignoreStep(s, where)) ++failed;
    return failed;
}

}  // namespace platform
