#pragma once
// Registering the plug-in with the platform and removing it again: the registry key, the
// automation server, the resource folder, and the commands in every network.

#include <cstdint>

namespace plugin {

// Writes the plug-in's key (unless a newer version is registered), registers the automation
// server when the program was started with a command line, and adds the resource folder to the
// catalogue. Messages only in interactive mode. True when every value of the key was written.
bool RegisterPlugIn(bool InteractiveMode);

// Mode 0 or 1 first removes the plug-in's commands from every network (mode 1 also offers to
// remove unused templates); any other mode skips that. Then unregisters the automation server
// and deletes the key. True when the key was deleted.
bool DeregisterPlugIn(int16_t mode, bool InteractiveMode);

// Unregisters the automation server and deletes the plug-in's key, telling the user either way.
bool UnregisterPlugInKey();

// Opens every network of the service in turn and removes the plug-in's commands from its
// templates (the service-wide ones only in the first); failures are skipped. Interactive mode
// shows the progress window.
void RemoveFromAllNetworks(bool askTemplates);

}  // namespace plugin
