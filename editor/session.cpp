/*
 * Holds the session's property lookup and its teardown. GetCpByTypeIndex passes the device and
 * transfer state to the model's lookup, with a recovery box for errors. stopMonitoring switches
 * off every catalogued input and output variable whose monitoring is enabled, then stops the
 * monitoring object and drops it. Each step runs separately through platform::ignoreStep. reset
 * calls stopMonitoring first and then clears the device, the variables and all session state.
 */
#include "editor/session.h"

#include <optional>

#include "editor/monitor_hook.h"
#include "model/cp_lookup.h"
#include "platform/core/steps.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/monitoring.h"
#include "platform/netdb/network_variable.h"
#include "platform/ui/recovery.h"
#include "platform/ui/services.h"

namespace editor {

ui::RecoveryBox lookupBox() {
    return {.title = "fMain GetCpByTypeIndex",
            .text =
                [](const platform::Error& e) {
                    // The error reads as its description followed by its number in parentheses.
                    return e.description + " (" + std::to_string(e.number) + ")";
                },
            .icon = ui::vbCritical};
}

std::shared_ptr<netdb::ConfigProperty> Session::GetCpByTypeIndex(
    std::string_view sPathHandle) const {
    ui::Recovery box(lookupBox());
    return model::GetCpByTypeIndex(sPathHandle, CurrentDevice, transfer, box);
}

void Session::stopMonitoring() {
    std::optional<netdb::NetworkVariables> variables;
    // The stored DeviceVariables take precedence over the open device's own list.
    platform::ignoreStep([this, &variables] {
        if (DeviceVariables)
            variables = *DeviceVariables;
        else if (CurrentDevice)
            variables = CurrentDevice->Interface().NetworkVariables();
    });
    auto off = [&variables](int16_t index) {
        platform::ignoreStep([&] {
            const auto nv = variables->Item(index);
            // Only enabled variables are switched off, each through switchOffMonitoring's fixed
            // order.
            if (nv->monitor.enabled) switchOffMonitoring(*nv);
        });
    };
    if (variables) {
        for (int r = 0; r < catalogue.NviCount; ++r) off(catalogue.NviTable[r].NviIndex);
        for (int r = 0; r < catalogue.NvoCount; ++r) off(catalogue.NvoTable[r].NvoIndex);
    }
    if (monitoring) {
        platform::ignoreStep([this] { monitoring->stop(); });
        monitoring.reset();
    }
}

void Session::reset() {
    // This must come before CurrentDevice and DeviceVariables are cleared, because stopMonitoring
    // reaches the variables through them. Afterwards nothing would be switched off.
    stopMonitoring();
    CurrentDevice.reset();
    DeviceVariables.reset();
    catalogue = model::Catalogue{};
    transfer = model::TransferState{};
    changes.reset();
    SelectedSnvtIndex = 0;
    LearnChannel = 0;
}

}  // namespace editor
