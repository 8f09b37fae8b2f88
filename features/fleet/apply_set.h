#pragma once
// Writing a parameter set to many devices with the transfer's write rules: per device, the rows
// of the set that differ from what the device holds (the general rows, or every row), each
// written by its kind and read back. A failing statement is retried automatically as a transfer
// does; once those retries are used up the device has failed: there is nobody to ask, so its
// result says why and the next device goes on. A stop request is honoured after the current
// value.

#include <functional>
#include <string>
#include <vector>

#include "features/fleet/compare.h"
#include "features/fleet/targets.h"

namespace fleet {

enum class Outcome {
    Written,      // every differing row written
    Unchanged,    // the device held the set already
    WouldChange,  // a dry run: `changes` would be written
    Failed,       // a value still failed after the automatic retries: `reason`
    Stopped,      // the stop came while this device was written
    NotReached,   // the stop came before this device
};
const char* outcomeName(Outcome outcome);  // "written", "unchanged", ...

struct DeviceResult {
    std::string path;
    Outcome outcome = Outcome::NotReached;
    std::vector<Difference> changes;  // the set's value first, the device's second
    int rowsWritten = 0;
    std::vector<std::string> refused;  // rows not written because a variable is bound
    std::string reason;                // why it failed
};

struct ApplyOptions {
    bool allRows = false;  // device-specific rows too
    bool dryRun = false;
};

// What the caller sees and decides while the set is written.
struct ApplyHooks {
    std::function<void(int device, int devices, const std::string& path)> device;  // starts
    std::function<void(int row, int rows)> row;                  // before each row written
    std::function<bool()> stopRequested = [] { return false; };  // asked before each row
    std::function<void()> waitForTypeChange = [] {};  // between a type's index and its name
    std::function<void(const std::string&)> log = [](const std::string&) {};  // retries, errors
};

std::vector<DeviceResult> applySet(const Set& set, const std::vector<Device>& devices,
                                   const ApplyOptions& options, ApplyHooks hooks);

// The devices that were not written (failed, stopped, not reached), kept in the platform home
// for the next `--retry-failed`: one device path a line.
std::filesystem::path failedListPath(const std::filesystem::path& home);
void saveFailedList(const std::filesystem::path& home, const std::vector<DeviceResult>& results);
std::vector<std::string> loadFailedList(const std::filesystem::path& home);

}  // namespace fleet
