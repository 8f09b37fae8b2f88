#pragma once
// Opening the current device in the main window: its catalogue, its state in the status bar,
// the first page and every value.

#include <optional>
#include <string>

namespace plugin {

// The state panel's text for a device state code: "Unconfigured" (2), "App'less" (3),
// "Cnfg Online" (4), "Cnfg Offline" (6), "Soft Offline" (12), "Cnfg Bypass" (140), "?" for
// any other code.
std::string stateTextOf(int stateCode);

// Builds the catalogue, takes the device's network variables, puts the device's state into
// the state panel ("Offnet" for a system off the net, "Not Commissioned yet", "?" when the
// device cannot tell), shows the first page, reads every value and fills the name, type and
// node-ID panels. A failing step asks Abort/Retry/Ignore (Ignore puts the failure into the
// state panel); true when the device was opened.
bool InitDevice();

}  // namespace plugin
