#include "plugin/opening/device_command.h"

#include "editor/fmain.h"
#include "editor/forms.h"
#include "editor/update_view.h"
#include "platform/core/log.h"
#include "platform/netdb/app_device.h"
#include "platform/ui/services.h"
#include "plugin/opening/drf_look_up.h"
#include "plugin/opening/init_device.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/resource_folder.h"
#include "text/texts.h"
#include "transfer/forms.h"

namespace plugin {
namespace {

// A question whose No ends the command.
bool continueAfter(std::size_t questionIndex) {
    return ui::msgBox(text::MainTexts[questionIndex], ui::vbYesNo | ui::vbExclamation) == ui::vbYes;
}

}  // namespace

void ProcessDeviceCommand(const std::shared_ptr<netdb::AppDevice>& TheDevice,
                          const SupportedCommand& row) {
    auto& s = state();
    try {
        // The device opened before keeps its session, and the window its values, until the new
        // device is accepted: an answer No or an unreadable program ID ends the command with
        // the window as it was.
        if (!CheckDeviceResources()) {
            if (!continueAfter(text::main::kResourcesMissing)) return;
        } else if (!s.RemoteClient) {
            if (!DrfLookUp(TheDevice) && !continueAfter(text::main::kUnifexModeQuestion)) return;
        }
        (void)TheDevice->ProgramId();
        // Accepted: everything of the device opened before goes. The device selection belongs to
        // the device it was made for: its positions index that device's template.
        transfer::unloadSelectionForm();
        s.session.reset();
        s.session.CurrentDevice = TheDevice;
        s.CurrentCommand = row.CommandId;
        s.view.environment.EnvironmentPending = true;
        auto& form = editor::mainForm();
        editor::UpdateView(form, s.session, 100, false, "", 0);
        if (InitDevice()) {
            // Ticking the box switches monitoring on.
            form.chkMonitor.setValue(ui::vbChecked);
            editor::unloadStartupWindows();
        }
    } catch (const std::exception& e) {
        platform::logLine("plugin", std::string("ProcessDeviceCommand: ") + e.what());
        editor::unloadStartupWindows();
        // The answer changes nothing: the command ends either way.
        ui::msgBox(
            "Error: ProcessDeviceCommand in fMain\r\nDevice not online? Press Ok to Resume...",
            ui::vbOKCancel);
    }
}

}  // namespace plugin
