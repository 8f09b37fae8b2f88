// Command 50: device templates for the plug-in's programs and the supported commands in their
// command lists.

#include <utility>

#include "editor/fmain.h"
#include "editor/forms.h"
#include "editor/update_view.h"
#include "model/view_settings.h"
#include "platform/core/error.h"
#include "platform/core/event_loop.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/netdb/network.h"
#include "platform/netdb/object_server.h"
#include "platform/ui/recovery.h"
#include "platform/ui/screen.h"
#include "platform/ui/services.h"
#include "plugin/api/api_errors.h"
#include "plugin/api/vocabulary.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/plugin_key.h"
#include "plugin/registration/registration_steps.h"
#include "plugin/registration/registration_text_ids.h"
#include "plugin/registration/resource_folder.h"
#include "plugin/registration/template_commands.h"

namespace plugin {
namespace {

// Failure text used when a row's register level yields no command list.
constexpr const char* kNoList = "ComponentApp was not created.";
// Written as the manufacturer identifier of every entry this plug-in fills.
constexpr const char* kManufacturerId = "1048380";

// Only these two program IDs get a template created when it is missing; any other missing program
// is left out of the working list.
bool creatable(const std::string& programId) {
    return programId == "9FFF3C4600860409" || programId == "9FFF3C460086040D";
}

// Ends the run with the failure box: the error's description (empty when there is none) and
// the failure text.
struct RunFailed {
    // templatePrograms throws this with an empty description, so only failureText carries the
    // reason.
    std::string description;
};

// A new template of the variant filled from its XIF file, in one transaction: a file that is
// missing or does not parse leaves no template behind. False when it failed: the user is told
// which file and why (the reason names the file), and the other variants go on.
bool createTemplate(netdb::DeviceTemplates& templates, netdb::System& system,
                    const std::string& importFolder, int variant) {
    const auto& v = state().view.variants;
    // The variant's relative XIF path is appended to the import folder and converted to the
    // platform's native separators.
    const std::string xif = platform::toNativePath(importFolder + v.VariantXifPaths[variant]);
    try {
        system.store()->db().transaction([&] {
            auto made =
                templates.Add(UniqueTemplateName(v.VariantProgramNames[variant], templates), 1);
            made->Import(xif);
        });
        return true;
    } catch (const std::exception& e) {
        const std::string reason = ui::asError(e).description;
        platform::logLine("registration", "template of " + xif + ": " + reason);
        ui::msgBox(regText(text::reg::kNoXifOrTemplate) + "\r\n" + reason,
                   ui::vbExclamation | ui::vbOKOnly, kAppTitle);
        return false;
    }
}

// Phase 1: the program IDs whose template exists or was created.
std::vector<std::string> templatePrograms(netdb::DeviceTemplates& templates, netdb::System& system,
                                          const std::string& importFolder,
                                          std::string& failureText) {
    std::vector<std::string> working;
    showProgressLabel(regText(text::reg::kCreateTemplates));
    // Pass 0 covers the variant range and pass 1 covers variant 13. When ProgramsOfPass fails,
    // that pass keeps an empty program list.
    for (int pass = 0; pass <= 1; ++pass) {
        std::vector<PassProgram> programs;
        skipFailure("registration pass " + std::to_string(pass),
                    [&] { programs = ProgramsOfPass(pass); });
        for (const auto& p : programs) {
            bool remoteMissing = false;
            // An existing template counts as working. A missing template with a creatable ID is
            // created, except in remote-client mode, which only sets a flag.
            skipFailure("template " + p.programId, [&] {
                if (templates.find(p.programId)) {
                    working.push_back(p.programId);
                } else if (creatable(p.programId)) {
                    if (state().RemoteClient) {
                        remoteMissing = true;
                        return;
                    }
                    if (createTemplate(templates, system, importFolder, p.variant))
                        working.push_back(p.programId);
                }
            });
            // Thrown here, outside the callback, so that it reaches RegisterPlugInCommands and
            // ends the whole run with the remote-client text.
            if (remoteMissing) {
                failureText = regText(text::reg::kRemoteClientNoTemplate);
                throw RunFailed{};
            }
        }
    }
    return working;
}

// The wording depends on the level: template level names the template, block level names the block
// and the template, and every other level names the object type.
std::string defaultQuestion(const SupportedCommand& row, const std::string& templateName) {
    const std::string command = CommandName(row.CommandId);
    switch (row.RegisterLevel) {
        case kRegisterOnTemplate:
            return regText(text::reg::kMakeDefaultQuestion) + command +
                   regText(text::reg::kDefaultActionFor) + templateName +
                   regText(text::reg::kDevicesQuestion);
        case kRegisterOnBlock:
            return regText(text::reg::kMakeDefaultQuestion) + command +
                   regText(text::reg::kDefaultActionForUnifex) + row.UnifexObjectName +
                   regText(text::reg::kOn) + templateName + regText(text::reg::kDevicesQuestion);
        default:
            return regText(text::reg::kMakeDefaultQuestion) + command +
                   regText(text::reg::kDefaultActionFor) +
                   ObjectTypeName(static_cast<int16_t>(row.ObjectType)) +
                   regText(text::reg::kObjectsQuestion);
    }
}

// The answers given in this run, by command name.
using AskedDefaults = std::vector<std::pair<std::string, bool>>;

// Each command name is asked about once per run, and the first answer is reused for every later
// template. A row with AskDefault false records "no" without asking.
bool defaultAnswer(AskedDefaults& asked, const SupportedCommand& row,
                   const std::string& templateName) {
    for (const auto& [name, answer] : asked)
        if (name == row.Name) return answer;
    bool yes = false;
    if (row.AskDefault)
        yes = ui::msgBox(defaultQuestion(row, templateName), ui::vbYesNo | ui::vbQuestion,
                         kAppTitle) == ui::vbYes;
    asked.emplace_back(row.Name, yes);
    return yes;
}

// The entry of this plug-in for the row (automation identifier, code and object type).
std::shared_ptr<netdb::CommandEntry> ownEntry(const netdb::CommandList& list,
                                              const SupportedCommand& row) {
    // Command lists are indexed from 1 to Count.
    for (int i = 1; i <= list.Count(); ++i) {
        auto entry = list.Item(i);
        if (IsOwnEntry(*entry, row.CommandId) && entry->ObjectType() == row.ObjectType)
            return entry;
    }
    return nullptr;
}

// Finds or adds the row's entry and fills it; an entry added here is taken out again when
// filling it fails.
std::shared_ptr<netdb::CommandEntry> registeredEntry(netdb::CommandList& list,
                                                     const SupportedCommand& row) {
    // Reuses this plug-in's existing entry for the same code and object type, so registering again
    // updates the entry instead of adding a second one.
    auto entry = ownEntry(list, row);
    const bool added = !entry;
    if (added) entry = AddUniqueCommand(list, row);
    // AddUniqueCommand returns null after showing its own error box; the run then ends here with
    // this error.
    if (!entry)
        throw platform::Error(platform::errc::kState, kErrorSource,
                              "The command \"" + row.Name + "\" has no entry");
    try {
        entry->SetCommandCode(row.CommandId);
        entry->SetDetail(row.Detail);
        entry->SetVersion(std::string(kPlugInVersion));
        entry->SetManufacturerId(kManufacturerId);
    } catch (...) {
        // Only an entry added in this call is removed; an entry that already existed keeps
        // whatever fields were set before the failure.
        if (added)
            skipFailure("removing the unfinished command", [&] { list.Remove(entry->Name()); });
        throw;
    }
    return entry;
}

void setDefaultAction(netdb::CommandList& list, netdb::CommandEntry& entry, bool yes) {
    entry.SetDefaultAction(yes);
    // Clearing the flag touches only this entry.
    if (!yes) return;
    // Only one default action per list: other plug-ins' entries lose theirs.
    for (int i = list.Count(); i >= 1; --i) {
        auto other = list.Item(i);
        if (other->AutomationId() != kAutomationId) other->SetDefaultAction(false);
    }
}

// Phase 2: both supported commands in the lists of every template of the working list.
void registerCommands(netdb::DeviceTemplates& templates, const std::vector<std::string>& working,
                      std::string& failureText) {
    // Starts empty. A row without a list leaves kNoList here, and a later failure box shows it.
    failureText.clear();
    AskedDefaults asked;
    for (const auto& programId : working) {
        auto tmpl = templates.Item(programId);
        const std::string templateName = tmpl->Name();
        for (const auto& row : state().SupportedCommands) {
            auto list = CommandListOf(row.RegisterLevel, tmpl->Key(), row.UnifexObjectName);
            // A row with no list is reported in the progress label and skipped, and the remaining
            // rows go on.
            if (!list) {
                failureText = kNoList;
                showProgressLabel(regText(text::reg::kErrorAddingCommand) +
                                  CommandName(row.CommandId) +
                                  regText(text::reg::kForDeviceTemplate) + templateName + ". " +
                                  "\r\n" + failureText);
                continue;
            }
            showProgressLabel(templateName + "\r\n" + regText(text::reg::kAddingCommand) +
                              CommandName(row.CommandId) + " for " +
                              ObjectTypeName(static_cast<int16_t>(row.ObjectType)) + " objects...");
            auto entry = registeredEntry(*list, row);
            setDefaultAction(*list, *entry, defaultAnswer(asked, row, templateName));
            // Lets the progress label redraw between rows.
            platform::doEvents();
        }
    }
}

}  // namespace

bool RegisterPlugInCommands() {
    auto& s = state();
    // The hourglass stays for the whole call and is restored when the guard leaves scope.
    ui::HourglassGuard busy;
    std::string failureText;
    try {
        const std::string importFolder = ReadPlatformPath() + "\\Import\\Korvane\\";
        if (!s.CurrentSystem)
            throw platform::Error(platform::errc::kState, kErrorSource, "No network is open");
        auto templates = s.CurrentSystem->TemplateLibrary().deviceTemplates();
        // Stored in the process state before phase 1, which reads it, and kept there for later
        // registrations in this process.
        s.RemoteClient = editor::mainForm().wcxOS().RemoteClient();

        const auto working =
            templatePrograms(templates, *s.CurrentSystem, importFolder, failureText);
        registerCommands(templates, working, failureText);
    } catch (const RunFailed& f) {
        // The description is empty here, so the box shows a line break followed by the failure
        // text.
        ui::msgBox(f.description + "\r\n" + failureText, ui::vbCritical, kAppTitle);
        return false;
    } catch (const std::exception& e) {
        // Any other error shows its description plus whatever failure text phase 2 left.
        ui::msgBox(ui::asError(e).description + "\r\n" + failureText, ui::vbCritical, kAppTitle);
        return false;
    }

    // Retry repeats the resource folder step, Abort fails the registration, and Ignore returns
    // success without the resources.
    while (!RegisterResourceFolder()) {
        const int answer = ui::msgBox(regText(text::reg::kCannotAddResources),
                                      ui::vbAbortRetryIgnore | ui::vbInformation, kAppTitle);
        if (answer == ui::vbAbort) return false;
        if (answer == ui::vbIgnore) break;
    }
    return true;
}

}  // namespace plugin
