#pragma once
// The plug-in process as the component system starts it ("--automation"): serves
// QBXPlugInAPI objects and the scripts' ui requests on the event loop until EndPlugIn.

#include "plugin/program_arguments.h"

namespace plugin {

// Puts a renderer for people in place of the headless toolkit; false when it cannot (no
// display), and the forms stay headless.
using RendererHook = bool (*)(int& argc, char** argv);

// Writes the log to $QBX_HOME/log/Korvane_MBX-440.log besides stderr.
void openLogFile();

// Serves until the process ends; returns the exit code.
int runAutomationServer(const ProgramArguments& arguments, RendererHook renderer);

}  // namespace plugin
