/*
 * Passes a concrete monitor's events to the handlers set on it, catching and logging what a
 * handler throws so polling carries on with the next event.
 */
#include "platform/netdb/monitoring.h"

#include "platform/core/log.h"

namespace netdb {

void Monitoring::deliverUpdate(int32_t tag, const std::string& value,
                               const std::shared_ptr<NetworkVariable>& nv) {
    // With no update handler the value is dropped silently; only errors are logged when unhandled.
    if (!onUpdate_) return;
    // Only exceptions derived from std::exception are caught and logged; others propagate to the
    // monitor that called.
    try {
        onUpdate_(tag, value, nv);
    } catch (const std::exception& e) {
        platform::logLine("monitoring", std::string("The update handler failed: ") + e.what());
    }
}

void Monitoring::deliverError(int32_t tag, const platform::Error& error,
                              const std::shared_ptr<NetworkVariable>& nv) {
    if (!onError_) {
        platform::logLine("monitoring",
                          "Polling a monitored network variable failed: " + error.description);
        return;
    }
    try {
        onError_(tag, error, nv);
    } catch (const std::exception& e) {
        platform::logLine("monitoring",
                          std::string("The update-error handler failed: ") + e.what());
    }
}

void Monitoring::roundDone() {
    if (!onRound_) return;
    try {
        onRound_();
    } catch (const std::exception& e) {
        platform::logLine("monitoring", std::string("A monitoring handler failed: ") + e.what());
    }
}

}  // namespace netdb
