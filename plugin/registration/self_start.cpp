/*
 * Starts the program's own executable with a single argument: the configured ProgramPath if there
 * is one, else the running executable that /proc/self/exe names, always with that executable's
 * folder as the working directory.
 */
#include "plugin/registration/self_start.h"

#include <filesystem>

#include "platform/shell/start_program.h"
#include "plugin/plugin_state.h"

namespace plugin {

void StartOwnExecutable(ExecutableName name, const std::string& argument) {
    namespace fs = std::filesystem;
    const std::string& configured = state().ProgramPath;
    const fs::path program =
        configured.empty() ? fs::read_symlink("/proc/self/exe") : fs::path(configured);
    shell::startProgram(name == ExecutableName::FullPath ? program : program.filename(), {argument},
                        program.parent_path(), shell::vbMinimizedNoFocus);
}

}  // namespace plugin
