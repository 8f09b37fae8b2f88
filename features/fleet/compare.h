#pragma once
// Comparing two parameter sets row by row, and checking the devices of a network against an
// approved set.

#include <optional>
#include <string>
#include <vector>

#include "features/fleet/parameter_set.h"

namespace netdb {
class ObjectServer;
}

namespace fleet {

// One row (or one button element of row 10) in which two sets differ.
struct Difference {
    int row;
    int element = -1;  // 0 to 8 for the button functions of row 10, else -1
    parfile::Record first, second;
};

enum class Rows {
    All,      // every row
    General,  // the rows synchronisation copies: device-specific ones (sensor IDs, offsets) left
              // out
};

// The rows in which `first` and `second` differ, in row order. With `firstDecides` a row that
// `first` has no value for is no difference: a set file that leaves a row out does not ask for it.
std::vector<Difference> compare(const Set& first, const Set& second, Rows rows,
                                bool firstDecides = false);

// The CpTable rows the differences touch, each once, in order.
std::vector<int> rowsOf(const std::vector<Difference>& differences);

struct DeviceCheck {
    std::string path;  // NETWORK/SUBSYSTEM/DEVICE
    std::vector<Difference> deviating;
    std::string error;  // the device could not be read: why
};

// Every MBX-440 device of the network (of the device template named `templateName` when it is
// given) compared with `approved` in its general rows.
std::vector<DeviceCheck> check(netdb::ObjectServer& server, const std::string& network,
                               const std::optional<std::string>& templateName, const Set& approved);

}  // namespace fleet
