/*
 * Opens the current device in the main window as a fixed series of steps inside one
 * model::readTogether call. Each step runs through a Recovery box: a failure records its error and
 * unloads the startup windows, Abort also unloads them, and Ignore writes the error description
 * into the state text. The state text is chosen by priority: system off the net, then device not
 * commissioned, then state unavailable, then the device's mapped state code. Opening stops early
 * when SelectActiveTab or ReadInitValues returns false; otherwise the name, type and node-ID
 * panels are filled.
 */
#include "plugin/opening/init_device.h"

#include <functional>
#include <memory>

#include "editor/forms.h"
#include "editor/status_panels.h"
#include "model/device_reads.h"
#include "platform/core/error.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/network.h"
#include "platform/netdb/network_variable.h"
#include "platform/ui/recovery.h"
#include "platform/ui/services.h"
#include "plugin/opening/read_init_values.h"
#include "plugin/plugin_state.h"
#include "text/texts.h"

namespace plugin {
namespace {

// The system mode that counts as off the net. It is shown as "Offnet" without asking the device
// anything.
constexpr int kSystemOffNet = 1;

struct StateName {
    int code;
    const char* text;
};
// Any code not listed here maps to "?".
constexpr StateName kStateNames[] = {{2, "Unconfigured"},  {3, "App'less"},
                                     {4, "Cnfg Online"},   {6, "Cnfg Offline"},
                                     {12, "Soft Offline"}, {140, "Cnfg Bypass"}};

}  // namespace

// A linear search through the table; the first matching code wins.
std::string stateTextOf(int stateCode) {
    for (const auto& s : kStateNames)
        if (s.code == stateCode) return s.text;
    return "?";
}

bool InitDevice() {
    auto& s = state();
    auto& session = s.session;
    auto& form = editor::mainForm();
    // A local copy of the session's shared pointer, so the device is held for the whole opening.
    const auto device = session.CurrentDevice;
    // Throws a state error when there is no device, which turns each use of the device into a step
    // failure the Recovery box handles.
    auto need = [&]() -> netdb::AppDevice& {
        if (!device)
            throw platform::Error(platform::errc::kState, "mbx_plugin", "No device is open");
        return *device;
    };

    std::string StatusText;
    // Holds the last failed step's error for the Ignore text. It starts with an empty description.
    platform::Error failure(0, "", "");
    ui::Recovery rec(
        {.title = "fMain InitDevice",
         .text = [](const platform::Error& e) { return e.description + " in InitDevice"; },
         .icon = ui::vbCritical});
    rec.onFailure([&](const platform::Error& e) {
        failure = e;
        editor::unloadStartupWindows();
    });
    rec.onAbort([](const platform::Error&) { editor::unloadStartupWindows(); });
    // Ignore leaves the failure in the state text, so the state is not mapped afterwards.
    auto step = [&](const std::function<void()>& fn) {
        // The state text becomes the failed step's description followed directly by "initDevice",
        // with no space.
        if (!rec.step(fn)) StatusText = failure.description + "initDevice";
    };

    bool opened = false;
    bool completed = false;
    // The opening's reads lock the service's database once and see one state of the device.
    model::readTogether(device, [&] {
        completed = ui::recoverable([&] {
            step([&] { StatusText.clear(); });
            // A catalogue whose every read succeeded is not read again for the fields.
            bool catalogueComplete = false;
            // Stays false if the build fails or is ignored, so ReadInitValues builds the catalogue
            // again.
            step([&] { catalogueComplete = model::BuildCatalogue(session.catalogue, device); });
            step([&] {
                session.DeviceVariables = std::make_shared<const netdb::NetworkVariables>(
                    need().Interface().NetworkVariables());
            });
            // Set as soon as a higher-priority state is found, so the later checks are skipped.
            // Off the net wins over not commissioned, which wins over the device's own state code.
            bool stateKnown = false;
            step([&] {
                if (!s.CurrentSystem)
                    throw platform::Error(platform::errc::kState, "mbx_plugin",
                                          "No system is open");
                // If this check is ignored, stateKnown stays false and the device checks still
                // run.
                if (s.CurrentSystem->Mode() == kSystemOffNet) {
                    StatusText = "Offnet";
                    stateKnown = true;
                }
            });
            if (!stateKnown)
                step([&] {
                    if (!need().Commissioned()) {
                        StatusText = "Not Commissioned yet";
                        stateKnown = true;
                    }
                });
            if (!stateKnown)
                step([&] {
                    editor::setProgressStatus(text::MainTexts[text::main::kTestingDevice]);
                    if (need().StateUnavailable()) {
                        // This return ends only this step. The "?" is then shown in the state
                        // panel.
                        StatusText = "?";
                        return;
                    }
                    editor::setProgressStatus(text::MainTexts[text::main::kReadingState]);
                    const int code = need().StateCode();
                    // A text already set, such as an earlier ignored step's failure message, is
                    // kept instead of the mapped code.
                    if (StatusText.empty()) StatusText = stateTextOf(code);
                });
            // The panel shows whatever StatusText holds at this point, even an empty string.
            step([&] { form.PlugInStatus.setPanelText(editor::kPanelState, StatusText); });
            bool stillOpening = true;
            step([&] {
                if (!SelectActiveTab(form)) {
                    editor::unloadStartupWindows();
                    stillOpening = false;
                }
            });
            // The page could not be shown. SelectActiveTab has already dealt with the user's
            // choice, so opening ends without reading any values.
            if (!stillOpening) return;
            step([&] {
                if (!ReadInitValues(form, session, catalogueComplete)) {
                    editor::unloadStartupWindows();
                    stillOpening = false;
                }
            });
            if (!stillOpening) return;
            step([&] {
                form.PlugInStatus.setPanelText(editor::kPanelDeviceName, need().Name());
                form.PlugInStatus.setPanelText(editor::kPanelDeviceType, s.view.ProductName);
                form.PlugInStatus.setPanelText(editor::kPanelNodeId,
                                               "KernixID:  " + need().NodeId());
            });
            // Reached when every step either succeeded or was ignored. An ignored step does not
            // stop the device from counting as opened.
            opened = true;
        });
    });
    // False after an Abort or an early stop, even if some panels were already filled.
    return completed && opened;
}

}  // namespace plugin
