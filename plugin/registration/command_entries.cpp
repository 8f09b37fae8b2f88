// The command lists of the register levels and the plug-in's entries in them.

#include "editor/fmain.h"
#include "editor/forms.h"
#include "platform/core/log.h"
#include "platform/netdb/network.h"
#include "platform/netdb/object_server.h"
#include "platform/ui/services.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/plugin_key.h"
#include "plugin/registration/template_commands.h"

namespace plugin {

// Picks the list by register level: the service's, the current system's, a device template's, or
// the named block's component list in that template. A missing system or template, an unknown
// level, or any thrown error gives no list, and only the thrown error is logged.
std::optional<netdb::CommandList> CommandListOf(int32_t level, const std::string& templateKey,
                                                const std::string& blockName) {
    try {
        auto& system = state().CurrentSystem;
        switch (level) {
            case kRegisterOnService:
                return editor::mainForm().wcxOS().CommandList();
            case kRegisterOnSystem:
                if (system) return system->CommandList();
                return std::nullopt;
            case kRegisterOnTemplate:
            case kRegisterOnBlock: {
                if (!system) return std::nullopt;
                auto tmpl = system->TemplateLibrary().deviceTemplates().find(templateKey);
                if (!tmpl) return std::nullopt;
                if (level == kRegisterOnTemplate) return tmpl->CommandList();
                return tmpl->UnifexObjects().Item(blockName)->componentApps();
            }
            default:
                return std::nullopt;
        }
    } catch (const std::exception& e) {
        platform::logLine("registration", "no command list at level " + std::to_string(level) +
                                              " for \"" + templateKey + "\": " + e.what());
        return std::nullopt;
    }
}

// The object type is not compared here, so entries for different object types with the same code
// all match.
bool IsOwnEntry(const netdb::CommandEntry& entry, int32_t commandId) {
    return entry.AutomationId() == kAutomationId && entry.CommandCode() == commandId;
}

std::shared_ptr<netdb::CommandEntry> AddUniqueCommand(netdb::CommandList& list,
                                                      const SupportedCommand& row) {
    std::string name = row.Name;
    // Tries the row's name, then "Name (1)" up to "Name (1000)"; the last one tried is added
    // without a further check. Example: with "Config" taken and "Config (1)" free, "Config (1)" is
    // added. A failing Add shows the error number and text and returns null.
    for (int n = 1; n <= 1000 && list.find(name); ++n)
        name = row.Name + " (" + std::to_string(n) + ")";
    try {
        return list.Add(name, std::string(kAutomationId), row.ObjectType);
    } catch (const platform::Error& e) {
        ui::msgBox(std::to_string(e.number) + e.description, ui::vbOKOnly);
        return nullptr;
    }
}

}  // namespace plugin
