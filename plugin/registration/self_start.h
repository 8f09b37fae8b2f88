#pragma once
// Registration starts the program's own executable to register or remove its automation
// server ("/regserver", "/unregserver"): minimized without focus, without waiting for it.

#include <string>

namespace plugin {

enum class ExecutableName { FullPath, BareName };

// Starts the executable (state().ProgramPath, else the running one) with `argument`; by its
// bare name it is found beside the program first, then along PATH. Throws platform::Error when
// the program cannot be started.
void StartOwnExecutable(ExecutableName name, const std::string& argument);

}  // namespace plugin
