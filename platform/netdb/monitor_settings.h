#pragma once
// The monitoring settings of a network variable (see monitoring.h).

#include <cstdint>

namespace netdb {

// Monitoring settings the plug-in sets on a variable; the service's monitoring reads them.
struct MonitorSettings {
    bool hold = false;     // while true the variable's monitoring is held back
    int pollInterval = 0;  // tenths of a second
    bool enabled = false;
    bool option1 = false;
    bool option2 = false;
    int mode = 0;
    int32_t tag = 0;  // reported with each update; 0 = none

    bool operator==(const MonitorSettings&) const = default;
};

}  // namespace netdb
