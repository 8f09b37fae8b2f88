/*
 * Keeps one process-wide handler that fault calls before printing the reason and aborting; a
 * handler that throws leaves before the abort. refusedWithReason runs a reader and turns a refusal
 * without an accepted description, or any other exception, into a fault.
 */
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {
namespace {
std::function<void(const std::string&)>& handler() {
    // A function-local static, so it is constructed on first use.
    static std::function<void(const std::string&)> h;
    return h;
}
}  // namespace

void setFaultHandler(std::function<void(const std::string&)> h) { handler() = std::move(h); }

void fault(const std::string& what) {
    if (handler()) handler()(what);
    std::fprintf(stderr, "fuzz fault: %s\n", what.c_str());
    std::abort();
}

bool refusedWithReason(const std::function<void()>& read,
                       const std::function<bool(const platform::Error&)>& names) {
    try {
        read();
        return true;
    } catch (const platform::Error& e) {
        if (e.description.empty() || !names(e))
            fault("refused without naming the fault: \"" + e.description + "\" (source " +
                  e.source + ")");
    } catch (const std::exception& e) {
        fault(std::string("escaped as another exception: ") + e.what());
    }
    // Reached only for a refused input whose description was accepted.
    return false;
}

}  // namespace fuzz
