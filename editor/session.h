#pragma once
// Everything that belongs to the one device opened for configuration: the device, its parameter
// catalogue, the device selection and transfer state, and the change marks of the editor. The
// behaviour classes of the main window receive the session by reference; opening another device
// starts from reset(). The process-wide settings of the view (environment, device variants) are
// not the device's: the session refers to them, their owner is the plug-in's process state.

#include <cstdint>
#include <memory>
#include <string_view>

#include "model/catalogue.h"
#include "model/change_set.h"
#include "model/transfer_state.h"
#include "model/view_settings.h"

namespace netdb {
class AppDevice;
class ConfigProperty;
class Monitoring;
class NetworkVariables;
}  // namespace netdb

namespace ui {
struct RecoveryBox;
}

namespace editor {

// The box of a failing property look-up: "fMain GetCpByTypeIndex", the error's description
// and number.
ui::RecoveryBox lookupBox();

class Session {
  public:
    explicit Session(model::ViewSettings& view) : view(view) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The process-wide environment and variant tables, owned by the plug-in's state.
    model::ViewSettings& view;

    // The application device being configured; null before the first device command.
    std::shared_ptr<netdb::AppDevice> CurrentDevice;
    // The network variables of that device's interface, taken when it is opened.
    std::shared_ptr<const netdb::NetworkVariables> DeviceVariables;
    // The parameter catalogue of that device, rebuilt with every opening.
    model::Catalogue catalogue;
    // The device selection and the state of a transfer to several devices.
    model::TransferState transfer;
    // The change marks of the editor's fields against the catalogue's device values; the editor
    // paints the colours from its observer.
    model::ChangeSet changes{catalogue, view.environment};
    // The standard type index of the network-variable type last named to check_SNVT; the
    // transfer changes a variable's type to it.
    int16_t SelectedSnvtIndex = 0;
    // The service's monitor of this device's variables: created when monitoring first starts
    // (features/monitoring), its events go to the main window's handlers. The settings it polls
    // by live on the device's variables.
    std::shared_ptr<netdb::Monitoring> monitoring;
    // The sensor channel (0 to 8) whose sensor the learn-in dialog and its status window teach.
    int16_t LearnChannel = 0;

    // The device's property for a reference ("F:0/C:3:40", "N:5/C:0:23", "C:3:40") on the
    // device being configured or, during a transfer, on the device being written; null when it
    // is not available. A failing step asks with the critical Abort/Retry/Ignore box.
    std::shared_ptr<netdb::ConfigProperty> GetCpByTypeIndex(std::string_view sPathHandle) const;

    // Switches off the monitoring of every catalogued variable of the device and releases the
    // monitor, so that the service keeps no variable of the plug-in registered. A failing step is
    // skipped: this runs when the window closes, another device opens and the plug-in ends.
    void stopMonitoring();

    // Forgets the opened device and everything read from it (its monitoring stopped first).
    void reset();
};

}  // namespace editor
