/*
 * Implements the QBXPlugInAPI members that work on the shared process state: the object count in
 * InstanceCount, the visibility of the main window, the service's remote flag and the development
 * program id. The first object sets up the command table, the resource folder record and the
 * service; the last one can end the process.
 */
#include "plugin/api/qbx_plugin_api.h"

#include "editor/fmain.h"
#include "editor/forms.h"
#include "platform/netdb/object_server.h"
#include "plugin/api/api_errors.h"
#include "plugin/plugin_state.h"
#include "plugin/shutdown/end_plugin.h"
#include "plugin/startup.h"

namespace plugin {

QBXPlugInAPI::QBXPlugInAPI() {
    auto& s = state();
    // This runs whenever the count is 0, so it runs again if every object was released without the
    // process ending.
    if (s.InstanceCount == 0) {
        connectMainWindow();
        s.SupportedCommands = BuildSupportedCommands();
        s.ResourceFolderRecord = BuildResourceFolderRecord();
        // Clearing ServerOpen makes the next write of networkName close and reopen the service
        // before it opens a network.
        s.ServerOpen = false;
        s.NetworkOpen = false;
        // Taking the service from the main window loads the window (language, text tables,
        // splash and progress windows).
        s.Server = editor::mainForm().wcxOSShared();
    }
    ++s.InstanceCount;
}

QBXPlugInAPI::~QBXPlugInAPI() {
    auto& s = state();
    --s.InstanceCount;
    // Once the run has ended, objects released on the way out change nothing.
    if (s.processEnded) return;
    if (s.InstanceCount == 0 && !editor::mainForm().visible()) EndPlugIn();
}

bool QBXPlugInAPI::Visible() const { return editor::mainForm().visible(); }

void QBXPlugInAPI::setVisible(bool bNewValue) { editor::mainForm().setVisible(bNewValue); }

std::string QBXPlugInAPI::networkName() const { return state().CurrentNetworkName; }

bool QBXPlugInAPI::Remote() const { return state().Server->RemoteClient(); }

// The flag can only change while the service is closed, so an open service is closed around the
// change and reopened. ServerOpen then matches the service's state, which tells networkName
// whether it must open the service.
void QBXPlugInAPI::setRemote(bool bNewValue) {
    auto& s = state();
    auto& server = *s.Server;
    const bool wasOpen = server.IsOpen();
    if (wasOpen) server.Close();
    server.SetRemoteClient(bNewValue);
    if (wasOpen) server.Open();
    s.ServerOpen = wasOpen;
}

void QBXPlugInAPI::setReadOnly(std::string) { throw apiError(kErrReadOnly, text::plug::kReadOnly); }

std::string QBXPlugInAPI::DevelopmentProgramId() const { return state().DevelopmentProgramId; }

void QBXPlugInAPI::setDevelopmentProgramId(std::string newval) {
    // A value of any other length clears the stored id rather than keeping the old one; for
    // example, 15 characters give "".
    state().DevelopmentProgramId = newval.size() == 16 ? newval : std::string();
}

}  // namespace plugin
