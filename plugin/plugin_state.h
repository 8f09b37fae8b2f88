#pragma once
// The process-wide state of the plug-in: one per running plug-in process, shared by every
// automation object, the main window and the routines that open devices and end the run.
// Everything runs on the one user-interface thread, so the state needs no locks. What belongs to
// the opened device (the device itself, its catalogue, the transfer state) is the session's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/session.h"
#include "model/view_settings.h"
#include "plugin/supported_commands.h"

namespace netdb {
class ObjectServer;
class Network;
class System;
}  // namespace netdb

namespace plugin {

// The plain fields of the process state, kept apart so that a reset sets all of them to their
// start values at once.
struct ProcessFields {
    // Live QBXPlugInAPI objects.
    int16_t InstanceCount = 0;
    // The network database service has been opened by this plug-in.
    bool ServerOpen = false;
    // A network has been opened through networkName.
    bool NetworkOpen = false;
    // The name the opened network reports; empty when none is open or after a failed open.
    std::string CurrentNetworkName;
    std::shared_ptr<netdb::Network> CurrentNetwork;
    std::shared_ptr<netdb::System> CurrentSystem;  // the first system of CurrentNetwork
    // The command that opened the device being configured (session.CurrentDevice).
    int32_t CurrentCommand = 0;
    // 16 characters or empty; stored for the director, used by nothing else.
    std::string DevelopmentProgramId;
    // The components of the last object path (SplitObjectPath).
    std::vector<std::string> PathComponents;
    SupportedCommandTable SupportedCommands{};
    ResourceFolder ResourceFolderRecord;
    // A registration earlier in this process found the service in remote-client mode.
    bool RemoteClient = false;
    // The service of the main window's wcxOS, taken when the first object is created.
    std::shared_ptr<netdb::ObjectServer> Server;

    // Registration by the command line or the registration window.
    // The program's command line as started (its arguments joined by blanks).
    std::string CommandLine;
    // The program's executable: registration starts it with "/regserver" and "/unregserver";
    // empty means the running executable.
    std::string ProgramPath;
    // "german", "english" or "": written as "Language" of the plug-in's key.
    std::string RegistrationLanguage;
    // Messages and the deregistration's progress window are shown only in interactive mode.
    bool InteractiveMode = false;
    // CheckDeviceResources found the plug-in's resource files once; not asked again.
    bool DeviceResourcesFound = false;

    // How EndPlugIn ends the process: the executable quits its event loop and returns from
    // main; set once processEnded is true. Tests look at processEnded.
    std::function<void()> endProcess;
    bool processEnded = false;
};

struct PlugInState : ProcessFields {
    PlugInState();
    PlugInState(const PlugInState&) = delete;
    PlugInState& operator=(const PlugInState&) = delete;

    // A fresh process state (a new process, as far as the plug-in can tell): every field to its
    // start value and the session reset. Used by tests.
    void reset();

    // The environment, the device variant tables and the documentation files: read by the view
    // update with or without an opened device (registration reads them through UpdateView(0)).
    model::ViewSettings view;
    // The device opened for configuration; the main window's behaviours work on it.
    editor::Session session{view};
};

// The one state of this process. Its session is the main window's: start-up binds it
// (connectMainWindow, plugin/startup.h).
PlugInState& state();

}  // namespace plugin
