#pragma once
// Writing to the main window's log: the hosted ArvLog, called by member name. Without the log
// control (the library could not be created) the line goes to the program's log instead.

#include <string>
#include <string_view>

#include "editor/fmain.h"

namespace editor {

void LogError(fMain& form, const std::string& text);
void LogCommand(fMain& form, const std::string& text);
// Calls a method of the log without arguments ("Clear", "SaveLog", "SaveAsLog").
void callLog(fMain& form, std::string_view method);

}  // namespace editor
