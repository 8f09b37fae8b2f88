// Deregistration in the network database: every network opened in turn, the plug-in's commands
// taken out of its templates.

#include "editor/fmain.h"
#include "editor/forms.h"
#include "editor/fprogress.h"
#include "platform/netdb/network.h"
#include "platform/netdb/object_server.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/registration.h"
#include "plugin/registration/registration_steps.h"
#include "plugin/registration/registration_text_ids.h"
#include "plugin/registration/template_commands.h"

namespace plugin {
namespace {

// The progress window exists only in interactive mode, so labels are dropped otherwise.
void label(const std::string& text) {
    if (state().InteractiveMode) showProgressLabel(text);
}

// Each close has its own skipFailure, so a failing system close still lets the network close; both
// pointers are then reset in every case, so the next network starts with neither set.
void closeNetwork() {
    auto& s = state();
    skipFailure("closing the system", [&] {
        if (s.CurrentSystem && s.CurrentSystem->IsOpen()) s.CurrentSystem->Close();
    });
    skipFailure("closing the network", [&] {
        if (s.CurrentNetwork && s.CurrentNetwork->IsOpen()) s.CurrentNetwork->Close();
    });
    s.CurrentSystem.reset();
    s.CurrentNetwork.reset();
}

// Opens network n and its first system (the system twice if need be); false when either fails.
bool openNetwork(netdb::ObjectServer& server, int n) {
    auto& s = state();
    return skipFailure("network " + std::to_string(n), [&] {
        s.CurrentNetwork = server.Networks().Item(n);
        label(regText(text::reg::kOpening) + s.CurrentNetwork->Name() + "...");
        s.CurrentNetwork->Open();
        s.CurrentSystem = s.CurrentNetwork->Systems().Item(1);
        const std::string system = s.CurrentSystem->Name();
        label(regText(text::reg::kOpening) + system + "..." + "\r\n" + "Engineered system mode");
        // A successful first open ends the step; only a failure leads to the second attempt, and
        // if that one throws too, openNetwork returns false.
        if (skipFailure("system " + system, [&] { s.CurrentSystem->Open(); })) return;
        // The second attempt names the interface the service works through.
        std::string interfaceName;
        // An interface name that cannot be read stays empty and does not stop the second attempt.
        skipFailure("network interface",
                    [&] { interfaceName = server.ActiveNetworkInterface()->Name(); });
        label(regText(text::reg::kOpening) + system + "..." + "\r\n" + "Network Interface '" +
              interfaceName + "'");
        s.CurrentSystem->Open();
    });
}

}  // namespace

void RemoveFromAllNetworks(bool askTemplates) {
    auto& s = state();
    // Rebuilt first because RemoveCommandsAndTemplates reads s.SupportedCommands for every
    // network.
    s.SupportedCommands = BuildSupportedCommands();
    if (s.InteractiveMode) {
        editor::progressForm().show();
        label(regText(text::reg::kOpeningObjectServer));
    }
    auto server = editor::mainForm().wcxOSShared();
    // If the object server cannot be opened, count stays 0 and the loop does nothing, yet the
    // close step below still runs.
    int count = 0;
    skipFailure("opening the object server", [&] {
        server->SetRemoteClient(false);
        if (!server->IsOpen()) server->Open();
        count = server->Networks().Count();
    });
    for (int n = 1; n <= count; ++n) {
        // A network whose open fails is still closed, since the network may already be open when
        // its system fails.
        if (openNetwork(*server, n)) {
            label(regText(text::reg::kDeregisterCommands));
            skipFailure("removing the commands",
                        [&] { RemoveCommandsAndTemplates(askTemplates, n == 1); });
        }
        closeNetwork();
    }
    if (s.InteractiveMode) {
        editor::unloadStartupWindows();
    }
    skipFailure("closing the object server", [&] {
        if (server->IsOpen()) server->Close();
    });
}

}  // namespace plugin
