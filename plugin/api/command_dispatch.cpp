/*
 * Carries out SendCommand. It shows the progress window and handles register and unregister
 * directly; any other command is looked up in the SupportedCommands table by command id and object
 * type. Once the progress window is unloaded, a matching row leads to splitting the object path,
 * locating the application device under CurrentSystem and handing it to the device command
 * handler. A command id that is unknown and one that is known only for another object type give
 * distinct API errors.
 */
#include "plugin/api/command_dispatch.h"

#include <cmath>

#include "editor/forms.h"
#include "editor/fprogress.h"
#include "editor/fstartbild.h"
#include "platform/core/event_loop.h"
#include "platform/core/log.h"
#include "platform/netdb/network.h"
#include "platform/ui/screen.h"
#include "plugin/api/api_errors.h"
#include "plugin/api/object_path.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/opening/device_command.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/template_commands.h"
#include "text/texts.h"

namespace plugin {

// The subsystem is path component count-1 and the device is component count. For example,
// "N/S:Floor/D:MBX" uses subsystem "Floor" and device "MBX". With a single component, index 0 lies
// outside the range, so PathComponent gives "".
std::shared_ptr<netdb::AppDevice> LocateObject(int16_t objectType) {
    if (objectType != kObjectTypeAppDevice) return nullptr;
    auto& s = state();
    try {
        if (!s.CurrentSystem) return nullptr;
        const int count = static_cast<int>(s.PathComponents.size());
        auto subsystem = s.CurrentSystem->Subsystems().Item(PathComponent(count - 1, true));
        return subsystem->AppDevices().Item(PathComponent(count, true));
    } catch (const std::exception& e) {
        // A name that does not exist is the director's "Object not found", not a fault here.
        platform::logLine("plugin", std::string("object not found: ") + e.what());
        return nullptr;
    }
}

// In practice only application-device rows arrive here with an object, because LocateObject
// returns null for every other type. A row of another type therefore raises 20005.
void DispatchCommand(const SupportedCommand& row, const std::shared_ptr<netdb::AppDevice>& object) {
    if (!object) throw objectNotFound();
    if (row.ObjectType == kObjectTypeAppDevice) ProcessDeviceCommand(object, row);
}

namespace {

// Places the progress window using the screen size, the requested size and an offset from the
// splash height. For example, with a screen 1920 wide, a width of 400 and a splash height of 300:
// (1920 - (300/2.1 + 400)) / 2 = (1920 - 542.86) / 2 = 688.57, which rounds to 689.
void showProgress(int32_t widthPixels, int32_t heightPixels) {
    auto& progress = editor::progressForm();
    progress.show();
    // The progress window places itself again when its text changes.
    const auto& screen = ui::screen();
    const double splash = editor::splashForm().height();
    progress.move(
        static_cast<int>(std::lround((screen.width() - (splash / 2.1 + widthPixels)) / 2)),
        static_cast<int>(std::lround((screen.height() - (heightPixels - splash / 1.1)) / 2)));
    // Processing events here lets the window be drawn before the work that follows.
    platform::doEvents();
}

void setProgressText(std::size_t textIndex) {
    editor::progressForm().lblStatus.setCaption(text::PlugInTexts[textIndex]);
    platform::doEvents();
}

}  // namespace

void QBXPlugInAPI::SendCommand(int32_t commandId, int16_t objectClassId, std::string objectName) {
    auto& s = state();
    showProgress(Width(), Height());

    const SupportedCommand* taken = nullptr;
    bool known = false;
    if (commandId == kCommandRegister) {
        setProgressText(text::plug::kRegistering);
        if (!RegisterPlugInCommands())
            throw apiError(kErrRegisterCommands, text::plug::kUnableToRegister);
    } else if (commandId == kCommandUnregister) {
        setProgressText(text::plug::kUnregistering);
        RemoveCommandsAndTemplates(false, true);
    } else {
        setProgressText(text::plug::kInitializing);
        // The first row with both the command id and the object type is taken. known records that
        // the id exists for some type, and this decides between error 20004 and error 20003.
        for (const auto& row : s.SupportedCommands) {
            if (row.CommandId != commandId) continue;
            known = true;
            if (row.ObjectType == objectClassId) {
                taken = &row;
                break;
            }
        }
    }

    editor::unloadProgressForm();
    platform::doEvents();

    // Register and unregister end here; their work was done while the progress window showed.
    if (commandId == kCommandRegister || commandId == kCommandUnregister) return;
    if (taken) {
        // This fills the shared PathComponents that LocateObject reads, so it must come before the
        // lookup.
        SplitObjectPath(objectName);
        try {
            DispatchCommand(*taken, LocateObject(objectClassId));
        } catch (const platform::Error&) {
            throw;
        } catch (const std::exception& e) {
            throw platform::Error(platform::errc::kGeneric, kErrorSource, e.what());
        }
    } else if (known) {
        throw apiError(kErrObjectTypeNotSupported, text::plug::kTypeNotSupported);
    } else {
        throw apiError(kErrCommandNotSupported, text::plug::kCommandNotSupported);
    }
}

}  // namespace plugin
