// Registration of the plug-in with the platform: its registry key, its automation server and
// its resource folder. Device templates and commands follow with a director's command 50.

#include "platform/core/log.h"
#include "platform/ui/services.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/plugin_key.h"
#include "plugin/registration/plugin_registry.h"
#include "plugin/registration/registration.h"
#include "plugin/registration/registration_steps.h"
#include "plugin/registration/registration_text_ids.h"
#include "plugin/registration/resource_folder.h"
#include "plugin/registration/self_start.h"

namespace plugin {
namespace {

void log(const std::string& message) { platform::logLine("registration", message); }

// A registered version newer than ours blocks the registration. One that cannot be read does
// not: it is logged and overwritten.
bool newerVersionRegistered(const CRegistry& reg) {
    const std::string registered = reg.MachineSetting(kPluginKey, "Version");
    try {
        return RegisteredVersionIsNewer(registered, kPlugInVersion);
    } catch (const std::exception& e) {
        log("the registered version \"" + registered + "\" cannot be read: " + e.what());
        return false;
    }
}

}  // namespace

bool RegisterPlugIn(bool InteractiveMode) {
    auto& s = state();
    if (InteractiveMode) ensureMessageTexts(s.RegistrationLanguage);
    CRegistry reg;
    const bool existed = !reg.MachineSetting(kPluginKey, "").empty();
    if (existed && newerVersionRegistered(reg)) {
        log("not registered: a newer version than " + std::string(kPlugInVersion) +
            " is registered");
        if (InteractiveMode)
            ui::msgBox(regText(text::reg::kNewerVersionRegistered), ui::vbInformation, kAppTitle);
        return false;
    }

    if (!s.CommandLine.empty()) {
        try {
            StartOwnExecutable(ExecutableName::FullPath, "/regserver");
        } catch (const std::exception& e) {
            log(std::string("the automation server cannot be registered: ") + e.what());
            if (InteractiveMode)
                ui::msgBox("Plug-in " + std::string(kAutomationId) +
                               regText(text::reg::kComRegistrationFailed),
                           ui::vbCritical, kAppTitle);
            return false;
        }
    }

    // A value that cannot be written is logged by CRegistry; the others are still written.
    bool written = true;
    for (const auto& [name, value] : PluginKeyValues(s.RegistrationLanguage))
        written = reg.MachineSetting(kPluginKey, name, value) && written;
    AddUserTypesToCatalogue();

    if (InteractiveMode)
        ui::msgBox((existed ? regText(text::reg::kUpdatedRegisteredAs)
                            : regText(text::reg::kRegisteredAs)) +
                       std::string(kAutomationId),
                   ui::vbInformation, kAppTitle);
    return written;
}

}  // namespace plugin
