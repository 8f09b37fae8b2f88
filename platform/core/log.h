#pragma once
// The program's logs.
// - logLine: the diagnostic log. Failures that have no message box of their own are written
//   here (stderr, and $QBX_HOME/log/<program>.log when set up).
// - debugLine: the debug log, for what the program deliberately passes over (a skipped step, a
//   handler that ends silently): written to the log file when set up, and to stderr only when
//   the environment sets QBX_DEBUG, so a developer can see it without the user being told.
// Nothing a user can cause is swallowed: it reaches a message box, the diagnostic log or, where
// the behaviour is to go on silently, the debug log.

#include <string_view>

namespace platform {

void setLogFile(const char* path);  // nullptr: stderr only
void logLine(std::string_view component, std::string_view message);
void debugLine(std::string_view component, std::string_view message);

}  // namespace platform
