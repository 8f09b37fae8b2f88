#include "editor/session.h"

#include "model/cp_lookup.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/network_variable.h"
#include "platform/ui/recovery.h"
#include "platform/ui/services.h"

namespace editor {

ui::RecoveryBox lookupBox() {
    return {.title = "fMain GetCpByTypeIndex",
            .text =
                [](const platform::Error& e) {
                    return e.description + " (" + std::to_string(e.number) + ")";
                },
            .icon = ui::vbCritical};
}

std::shared_ptr<netdb::ConfigProperty> Session::GetCpByTypeIndex(
    std::string_view sPathHandle) const {
    ui::Recovery box(lookupBox());
    return model::GetCpByTypeIndex(sPathHandle, CurrentDevice, transfer, box);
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
