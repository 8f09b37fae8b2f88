#pragma once
// Writing one catalogue row to a device, by the row's kind, and one input variable: the rules a
// transfer follows whether the values come from the main window's fields or from elsewhere. No
// controls and no message boxes: every call on the device is one statement under the caller's
// failure policy (transfer/rules/apply_retry.h), and the values, the property look-up, the type
// index of a type name and the wait after a type change come from the caller.
//
// A row written is a row read back: the result holds the value the device reports after the
// write, and the log line shows that value.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/catalogue.h"
#include "platform/core/failure_policy.h"
#include "transfer/rules/log_lines.h"

namespace netdb {
class AppDevice;
class ConfigProperty;
class NetworkVariables;
}  // namespace netdb

namespace transfer::rules {

// The values a transfer writes.
struct RowSource {
    std::function<std::string(int row)> fieldText;                  // the row's value text
    std::function<std::string(int channel, bool second)> typeName;  // a multi output's new type
    std::function<std::string(int element)> buttonElement;          // element 0 to 8 of row 10
};

// What the rules ask of their caller.
struct WriteHooks {
    // The property a reference names on the device being written; null when not available.
    std::function<std::shared_ptr<netdb::ConfigProperty>(const std::string& reference)> property;
    // The standard type index of a type name ("SNVT_switch" 95 ...).
    std::function<int(const std::string& typeName)> snvtIndex;
    // The wait between setting a variable's type index and its type name (five seconds).
    std::function<void()> waitForTypeChange;
};

// The device being written: what its log lines are headed with and its variables.
struct Target {
    std::shared_ptr<netdb::AppDevice> device;
    LineHead head;
    std::shared_ptr<netdb::NetworkVariables> variables;
};
Target targetOf(const std::shared_ptr<netdb::AppDevice>& device);

enum class Pass { OneDevice, SeveralDevices };

struct RowWrite {
    bool bound = false;                   // a type row refused: a bound variable, nothing written
    std::optional<std::string> readBack;  // the value read back; none when that read was skipped
    std::string logLine;                  // empty when there is nothing to log
};

class WriteRules {
  public:
    WriteRules(const model::Catalogue& catalogue, RowSource source, WriteHooks hooks,
               platform::FailurePolicy& policy)
        : catalogue_(catalogue),
          source_(std::move(source)),
          hooks_(std::move(hooks)),
          policy_(policy) {}

    // Writes CpTable row `row` to the target by its kind and reads it back. The caller decides
    // whether the row is written at all (CpInUse, marks, the synchronisation filter).
    RowWrite writeRow(const Target& target, int row, Pass pass);

    // Writes NviTable row `row` with `text` (its monitoring hold released first) and reads it
    // back; the line is of form A.
    RowWrite writeVariable(const Target& target, int row, const std::string& text);

  private:
    RowWrite writeValue(int row, const std::string& reference);
    RowWrite writeButtonFunctions(int row);
    RowWrite writeType(const Target& target, int row, int channel, bool second);
    RowWrite writeDeviceType(const Target& target, int row, int channel);
    bool isBound(const Target& target, int nvoRow);
    std::optional<std::string> readBack(const std::string& reference);
    std::shared_ptr<netdb::ConfigProperty> need(const std::string& reference);
    std::string line(const Target& target, int row, Pass pass, const RowWrite& w) const;

    const model::Catalogue& catalogue_;
    RowSource source_;
    WriteHooks hooks_;
    platform::FailurePolicy& policy_;
    // The property the current row's statements name, found by its first statement.
    std::string rowReference_;
    std::shared_ptr<netdb::ConfigProperty> rowProperty_;
};

}  // namespace transfer::rules
