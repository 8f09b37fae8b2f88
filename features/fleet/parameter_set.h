#pragma once
// A parameter set: the configuration property values of one MBX-440, by catalogue row, with the
// nine elements of the button functions (row 10) apart; the same values a parameter file holds
// (model/par_format.h). A set is read from a device or from a file (set_files.h) and compared
// row by row (compare.h).

#include <memory>
#include <string>

#include "model/catalogue.h"
#include "model/par_format.h"
#include "platform/core/failure_policy.h"

namespace netdb {
class AppDevice;
}

namespace fleet {

using Set = parfile::Values;

// What describes a row besides its value: the catalogue's constants and the value type.
struct RowInfo {
    std::string reference;  // "F:0/C:3:40"
    std::string owner;      // "NodeObject", "Sensor[0]", "nvoMultiOut_1_1"
    std::string name;       // "UCPTspMinValue"
    std::string type;       // "SNVT_temp_p"
    bool general = false;   // copied to other devices by synchronisation; false: device-specific
};
const RowInfo& rowInfo(int row);

// The catalogue of the family's constant rows (names, owners, references, flags).
const model::Catalogue& constantCatalogue();

// Reads every property row of the device, each read one step under `policy` (a command line
// fails with the error, a transfer retries first). Throws when a row's property is missing.
Set readDevice(const std::shared_ptr<netdb::AppDevice>& device, platform::FailurePolicy& policy);

// "NETWORK/SUBSYSTEM/DEVICE" of a device of an open system.
std::string devicePath(const std::string& network, netdb::AppDevice& device);

// The first line of the row's help text after "Function:", up to its first sentence's end (at
// most 60 characters), in the language the text tables were filled in; "" when they are empty.
std::string shortName(int row);

}  // namespace fleet
