#pragma once
// "Ignore step by step": run each step; a step that fails is skipped and the next one runs.
// Used by the walks over the network database, by every closing sequence and by the handlers
// that end silently on a failure: the user sees nothing, and the skipped failure goes to the
// debug log (platform/core/log.h) with where it happened.

#include <exception>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace platform {

// Runs every step; returns how many of them failed.
int ignoreStepByStep(std::initializer_list<std::function<void()>> steps,
                     std::string_view where = "step");

// Runs one step; returns false when it failed.
bool ignoreStep(const std::function<void()>& step, std::string_view where = "step");

// Keeps a failure that is passed over on purpose in the debug log: "<where> skipped: <what>".
void logSkipped(std::string_view where, const std::exception& failure);

}  // namespace platform
