#pragma once
// The status bar of the main window: which panel shows what once a device is open, and the one
// reading of the state panel that decides whether network variables are shown and written.

#include <string>
#include <string_view>

#include "editor/fmain.h"

namespace editor {

// Panels of PlugInStatus, counted from 1.
inline constexpr int kPanelDeviceName = 1;
inline constexpr int kPanelDeviceType = 2;
inline constexpr int kPanelNodeId = 3;
inline constexpr int kPanelState = 4;
inline constexpr int kPanelMonitor = 5;

// The state text of a configured device that is online; the only state in which the device's
// network variables are shown and written.
inline constexpr std::string_view kStateOnline = "Cnfg Online";

// The text of the state panel.
std::string statusText(const fMain& form);
// Whether the state panel reads exactly "Cnfg Online".
bool deviceOnline(const fMain& form);

}  // namespace editor
