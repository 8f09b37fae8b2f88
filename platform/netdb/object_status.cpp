/*
 * Maps object status flag names to their positions 0 to 22 and checks indexes, throwing
 * platform::Error on an unknown name or an index out of range.
 */
#include "platform/netdb/object_status.h"

#include "platform/core/error.h"

namespace netdb {

const std::array<std::string_view, kStatusFlagCount>& statusFlagNames() {
    // The position of a name in this array is its flag index: inserting or reordering a name
    // shifts every index after it.
    static const std::array<std::string_view, kStatusFlagCount> names = {
        "invalid_id",       "invalid_request",      "disabled",
        "out_of_limits",    "open_circuit",         "out_of_service",
        "mechanical_fault", "feedback_failure",     "over_range",
        "under_range",      "electrical_fault",     "unable_to_measure",
        "comm_failure",     "fail_self_test",       "self_test_in_progress",
        "locked_out",       "manual_control",       "in_alarm",
        "in_override",      "report_mask",          "programming_mode",
        "programming_fail", "alarm_notify_disabled"};
    return names;
}

int statusFlagIndex(std::string_view name) {
    const auto& names = statusFlagNames();
    // Exact, case-sensitive linear search; for example "disabled" gives 2 and "in_alarm" gives 17.
    for (int i = 0; i < kStatusFlagCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    throw platform::Error(platform::errc::kNotFound, "netdb",
                          "There is no object status flag \"" + std::string(name) + "\"");
}

void checkStatusFlagIndex(int index) {
    if (index < 0 || index >= kStatusFlagCount)
        throw platform::Error(platform::errc::kInvalidValue, "netdb",
                              "There is no object status flag " + std::to_string(index));
}

}  // namespace netdb
