#pragma once
// The program started as a plain program: its command line registers or deregisters the
// plug-in, anything else opens the registration window until it is closed.

#include "plugin/api/automation_server.h"

namespace plugin {

// Runs the command line's action; returns the exit status.
int runPlainProgram(const ProgramArguments& arguments, RendererHook renderer);

}  // namespace plugin
