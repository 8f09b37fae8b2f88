#pragma once
// The plug-in in the network database: device templates created from XIF files for the
// plug-in's programs and the supported commands in the templates' command lists (a director's
// command 50), and their removal (command 51 and deregistration).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/netdb/command_list.h"
#include "plugin/supported_commands.h"

namespace netdb {
class DeviceTemplates;
}

namespace plugin {

// Creates the missing creatable templates of CurrentSystem, registers both supported commands
// in the templates' lists (asking once per command name whether it becomes the default action)
// and registers the resource folder. False after a failure, which was shown to the user.
bool RegisterPlugInCommands();

// Removes the plug-in's command entries from the templates of CurrentSystem (the service's
// list too when firstNetwork) and the system's "Register" entry; with askTemplates in
// interactive mode offers to remove templates that no device uses.
void RemoveCommandsAndTemplates(bool askTemplates, bool firstNetwork);

// Removes the entries of this plug-in with the row's command code from the list of the level:
// 1 the service's, 2 CurrentSystem's, 3 the template of key templateKey, 4 its block blockName.
// Every failure is skipped.
void RemoveCommand(int32_t level, const SupportedCommand& row, const std::string& templateKey,
                   const std::string& blockName);

// Adds an entry for the row under its name, or "name (1)", "name (2)" ... when that is taken.
// A failed add is shown (number and description) and gives null.
std::shared_ptr<netdb::CommandEntry> AddUniqueCommand(netdb::CommandList& list,
                                                      const SupportedCommand& row);

// The base name, else "base (1)", "base (2)" ... whichever the collection does not have yet.
std::string UniqueTemplateName(const std::string& base, const netdb::DeviceTemplates& templates);

// --- shared by registration and removal ---

// One program ID of a registration pass, with its variant index.
struct PassProgram {
    std::string programId;
    int variant = 0;
};

// Runs the view update for the pass (0 fills the variant tables) and forms its program IDs:
// pass 0 the variants FirstVariant to LastVariant, pass 1 variant 13.
std::vector<PassProgram> ProgramsOfPass(int pass);

// The command list of a register level (see RemoveCommand); nothing when there is none.
std::optional<netdb::CommandList> CommandListOf(int32_t level, const std::string& templateKey,
                                                const std::string& blockName);

// An entry of this plug-in (its automation identifier) with the command code.
bool IsOwnEntry(const netdb::CommandEntry& entry, int32_t commandId);

}  // namespace plugin
