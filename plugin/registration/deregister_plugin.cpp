// Deregistration: the plug-in's commands out of every network, its automation server and its
// registry key.

#include "platform/core/error.h"
#include "platform/ui/recovery.h"
#include "platform/ui/services.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/plugin_key.h"
#include "plugin/registration/plugin_registry.h"
#include "plugin/registration/registration.h"
#include "plugin/registration/registration_steps.h"
#include "plugin/registration/registration_text_ids.h"
#include "plugin/registration/resource_folder.h"
#include "plugin/registration/self_start.h"
#include "text/apply_language.h"

namespace plugin {

// Stores the interactive flag and loads the message texts in the stored language. Only modes 0 and
// 1 clean up the networks, and the flag passed says whether the mode is 1; mode -1 skips that
// step. Every mode ends by unregistering the server and deleting the key, and the result is the
// result of that deletion.
bool DeregisterPlugIn(int16_t mode, bool InteractiveMode) {
    state().InteractiveMode = InteractiveMode;
    ensureMessageTexts(text::readLanguageSetting());
    if (mode == 0 || mode == 1) RemoveFromAllNetworks(mode == 1);
    return UnregisterPlugInKey();
}

bool UnregisterPlugInKey() {
    // Opening the networks loaded the main window, which filled the tables from the registry.
    ensureMessageTexts(text::readLanguageSetting());
    try {
        // When starting the executable throws, the registry key is left in place and false is
        // returned.
        StartOwnExecutable(ExecutableName::BareName, "/unregserver");
    } catch (const std::exception& e) {
        ui::msgBox("Plug-in " + std::string(kAutomationId) +
                       regText(text::reg::kComDeregistrationFailed) + "\r" +
                       "Verify that there are not instances running" + "\r" +
                       ui::asError(e).description,
                   ui::vbCritical, kAppTitle);
        return false;
    }
    // False covers both a missing key and one that could not be deleted; the box then reports it
    // as not in the registry.
    const bool deleted = CRegistry().DeleteMachineKey(kPluginKey);
    ui::msgBox(
        "Plug-in " + std::string(kPlugInName) +
            (deleted ? regText(text::reg::kDeregistered) : regText(text::reg::kNotInRegistry)),
        ui::vbInformation, kAppTitle);
    return deleted;
}

}  // namespace plugin
