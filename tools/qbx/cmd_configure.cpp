// qbx configure NETWORK/SUBSYSTEM/DEVICE [--command 13|10000] [--headless]: opens a device in
// the plug-in's window the way a director does, and waits until the user is done with it.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "platform/automation/activation.h"
#include "platform/automation/connection.h"
#include "platform/core/error.h"
#include "tools/qbx/cli.h"

namespace qbx {
namespace {

constexpr const char* kPlugInClass = "Korvane_MBX_440.QBXPlugInAPI";
constexpr int kConfigure = 13;
constexpr int kCustomCommand = 10000;
constexpr int kAppDevice = 7;

bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    return false;
}

// The answer of a message box as its button's name.
std::string answerName(int answer) {
    static const char* names[] = {"", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
    return answer >= 1 && answer <= 7 ? names[answer] : std::to_string(answer);
}

// What the window shows after the opening, and every message box the plug-in showed.
void printOpening(automation::Connection& plugIn) {
    const auto panels = plugIn.ui(
        {{"op", "get"}, {"form", "fMain"}, {"control", "PlugInStatus"}, {"property", "Panels"}});
    int n = 0;
    for (const auto& panel : panels) {
        ++n;
        std::cout << "panel " << n << ": "
                  << (panel.is_object() ? panel.value("text", std::string()) : panel.dump())
                  << "\n";
    }
    if (n >= 4) std::cout << "state: " << panels[3].value("text", std::string()) << "\n";
    for (const auto& box : plugIn.ui({{"op", "boxes"}}))
        std::cout << "message box \"" << box.value("title", std::string())
                  << "\": " << box.value("text", std::string()) << " -> "
                  << answerName(box.value("answer", 0)) << "\n";
}

}  // namespace

int runConfigure(Context&, const Args& args) {
    const std::string path = args.at(0, "the device path NETWORK/SUBSYSTEM/DEVICE");
    const auto slash = path.find('/');
    if (slash == std::string::npos || slash == 0)
        throw UsageError("The device path must be NETWORK/SUBSYSTEM/DEVICE, not \"" + path + "\"");
    int command = kConfigure;
    if (auto* v = args.option("command")) command = toInt(*v, "--command");
    if (command != kConfigure && command != kCustomCommand)
        throw UsageError("--command must be 13 or 10000, not " + std::to_string(command));
    const bool headless = args.flag("headless");
    if (!headless && !displayAvailable())
        throw platform::Error(platform::errc::kState, "qbx",
                              "There is no display to show the plug-in's window on (DISPLAY and "
                              "WAYLAND_DISPLAY are not set); add --headless to open the device "
                              "without a window");
    // A plug-in process started for this command has no windows either.
    if (headless) setenv("QBX_HEADLESS", "1", 1);

    auto plugIn = automation::createObject(kPlugInClass);
    auto connection = automation::connectionOf(plugIn);
    plugIn->put("networkName", path.substr(0, slash));
    plugIn->call("SendCommand", command, kAppDevice, path);
    if (headless) {
        if (connection) printOpening(*connection);
    } else {
        plugIn->put("Visible", true);
        // Until the window is closed (hidden) or the plug-in ends (its Exit menu).
        try {
            while (plugIn->get("Visible").get<bool>())
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
        } catch (const platform::Error&) {
            return 0;
        }
    }
    plugIn.reset();
    return 0;
}

}  // namespace qbx
