#pragma once
// Looking up the configuration property a reference names ("F:0/C:3:40", "N:5/C:0:23",
// "C:3:40") on the device being configured, or, while a transfer to several devices writes, on
// the device being written.

#include <memory>
#include <string_view>

#include "model/transfer_state.h"
#include "platform/core/failure_policy.h"

namespace netdb {
class AppDevice;
class ConfigProperty;
}  // namespace netdb

namespace model {

// Returns the first property, in the order of the property list the reference names, whose
// cpKey(scope, type index) equals the reference's key exactly; null when none does (one query,
// not a read per member). A failing step (no device, an unknown kind letter, a block or NV missing
// on the device, a failing database read) goes to the caller's policy with the error naming what
// failed: Retry repeats the step, Ignore goes on with the next one (a step left without its
// property list ends the lookup with null), Abort ends it with null. The window passes its
// Abort/Retry/Ignore box, a command line platform::FailWithError (the error is thrown). Callers
// take null as "the property is not available".
std::shared_ptr<netdb::ConfigProperty> GetCpByTypeIndex(
    std::string_view sPathHandle, const std::shared_ptr<netdb::AppDevice>& currentDevice,
    const TransferState& transfer, platform::FailurePolicy& policy);

}  // namespace model
