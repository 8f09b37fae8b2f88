#include "editor/session.h"

#include "model/cp_lookup.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/network_variable.h"

namespace editor {

std::shared_ptr<netdb::ConfigProperty> Session::GetCpByTypeIndex(
    std::string_view sPathHandle) const {
    return model::GetCpByTypeIndex(sPathHandle, CurrentDevice, transfer);
}

void Session::reset() {
    CurrentDevice.reset();
    DeviceVariables.reset();
    catalogue = model::Catalogue{};
    transfer = model::TransferState{};
    changes.reset();
    SelectedSnvtIndex = 0;
}

}  // namespace editor
