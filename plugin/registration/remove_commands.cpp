// Command 51 and deregistration: the plug-in's command entries out of the command lists, and,
// when asked, device templates that no device uses out of the template library.

#include "platform/core/event_loop.h"
#include "platform/core/log.h"
#include "platform/netdb/device_template.h"
#include "platform/netdb/network.h"
#include "platform/ui/screen.h"
#include "platform/ui/services.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/registration_steps.h"
#include "plugin/registration/registration_text_ids.h"
#include "plugin/registration/resource_folder.h"
#include "plugin/registration/template_commands.h"

namespace plugin {

// Finds the list through CommandListOf and deletes each entry that IsOwnEntry matches for
// row.CommandId; with no list it returns at once, and a failed Count leaves count at 0 so nothing
// is removed.
void RemoveCommand(int32_t level, const SupportedCommand& row, const std::string& templateKey,
                   const std::string& blockName) {
    auto list = CommandListOf(level, templateKey, blockName);
    if (!list) return;
    int count = 0;
    skipFailure("command list of " + templateKey, [&] { count = list->Count(); });
    // Runs from the last index down so that a removal never shifts an entry still to be visited:
    // with 5 entries where 3 and 5 are ours, 5 goes first and index 3 still names the same entry.
    for (int i = count; i >= 1; --i) {
        // Each entry has its own skipFailure, so one entry that fails does not stop the others.
        skipFailure("command entry " + std::to_string(i) + " of " + templateKey, [&] {
            auto entry = list->Item(i);
            if (!IsOwnEntry(*entry, row.CommandId)) return;
            if (state().InteractiveMode)
                showProgressLabel(templateKey + "\r\n" + regText(text::reg::kDeregisterCommand) +
                                  std::to_string(entry->CommandCode()) + "...");
            list->Remove(i);
        });
    }
}

// Collects the pass programs that have a template in CurrentSystem, strips the supported commands
// from each of them, removes the system's "Register" entry, and, when asked in interactive mode,
// offers to delete templates no device uses.
void RemoveCommandsAndTemplates(bool askTemplates, bool firstNetwork) {
    auto& s = state();
    ui::HourglassGuard busy;
    if (!s.CurrentSystem) return;
    auto templates = s.CurrentSystem->TemplateLibrary().deviceTemplates();

    std::vector<std::string> present;
    // Each pass has its own skipFailure, so a failing pass 0 still lets pass 1 add its program to
    // present.
    for (int pass = 0; pass <= 1; ++pass) {
        skipFailure("registration pass " + std::to_string(pass), [&] {
            for (const auto& p : ProgramsOfPass(pass))
                if (templates.find(p.programId)) present.push_back(p.programId);
        });
    }

    for (const auto& programId : present) {
        skipFailure("template " + programId, [&] {
            auto tmpl = templates.Item(programId);
            for (const auto& row : s.SupportedCommands) {
                // Service-level rows are removed only in the first network, because the
                // service-wide list is the same for every network.
                if (row.RegisterLevel == kRegisterOnService && !firstNetwork) continue;
                RemoveCommand(row.RegisterLevel, row, tmpl->Key(), row.UnifexObjectName);
            }
        });
    }
    // A "Register" entry of this plug-in in the system's list.
    SupportedCommand registerRow;
    // Only CommandId is set; the system level with an empty key and block selects the system's own
    // list.
    registerRow.CommandId = kCommandRegister;
    RemoveCommand(kRegisterOnSystem, registerRow, "", "");

    // Deleting templates needs the user's answer, so it happens only with askTemplates in
    // interactive mode.
    if (!askTemplates || !s.InteractiveMode) return;
    for (const auto& programId : present) {
        skipFailure("unused template " + programId, [&] {
            auto tmpl = templates.Item(programId);
            const std::string name = tmpl->Name();
            // A template that any device still uses is kept.
            if (tmpl->AppDevices().Count() != 0) return;
            platform::doEvents();
            if (ui::msgBox(regText(text::reg::kTheDeviceTemplate) + name +
                               regText(text::reg::kTemplateNotReferenced),
                           ui::vbYesNo | ui::vbExclamation, kAppTitle) != ui::vbYes)
                return;
            // This inner catch shows the failure to the user, which skipFailure alone would only
            // log.
            try {
                templates.Remove(name);
            } catch (const std::exception& e) {
                platform::logLine("registration",
                                  "cannot remove the template " + name + ": " + e.what());
                ui::msgBox(regText(text::reg::kCannotRemoveTemplate) + name, ui::vbCritical);
            }
        });
    }
}

}  // namespace plugin
