#pragma once
// Start-up of the plug-in process: wiring the main window to the process's session and to the
// behaviours of the folders above the editor. Every entry runs it before the main window is
// first used: the automation server and the plain program at their start, the first automation
// object of the process, and the tests' plug-in session.

namespace plugin {

// Binds the state's session to the main window and adds the behaviours of features/ and of the
// plug-in (Exit menu, close box) to its list. Running it again changes nothing.
void connectMainWindow();

}  // namespace plugin
