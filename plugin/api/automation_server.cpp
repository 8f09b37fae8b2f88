/*
 * Runs the plug-in process as an automation server. It opens the log and connects the main window,
 * and it puts a renderer in place unless the process is headless. It then registers the
 * QBXPlugInAPI class and the ui request handler on a server bound to the event loop and runs that
 * loop. When the loop quits, the server is closed and the exit code is returned.
 */
#include "plugin/api/automation_server.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/automation/server.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/ui/ui_requests.h"
#include "plugin/api/automation_object.h"
#include "plugin/plugin_state.h"
#include "plugin/shutdown/end_plugin.h"
#include "plugin/startup.h"

namespace plugin {
// A log folder that cannot be created is only logged; the log file is then not set and startup
// goes on.
void openLogFile() {
    std::error_code ec;
    const auto dir = platform::qbxHome() / "log";
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        platform::logLine("plugin",
                          "cannot create the log folder " + dir.string() + ": " + ec.message());
        return;
    }
    platform::setLogFile((dir / "Korvane_MBX-440.log").c_str());
}

// Returns 0 after the loop quits normally and 1 when the server raises platform::Error while
// starting or running; other exceptions leave this function.
int runAutomationServer(const ProgramArguments& arguments, RendererHook renderer) {
    openLogFile();
    connectMainWindow();
    platform::EventLoop& loop = automation::serverLoop();
    if (!arguments.headless) {
        // A missing or failing renderer is not fatal; the forms simply stay headless.
        if (!renderer || !renderer(*arguments.argc, arguments.argv))
            platform::logLine("plugin", "no renderer available; the windows stay headless");
    }

    // EndPlugIn ends the run by leaving the loop; main then returns.
    state().endProcess = [&loop] { loop.quit(); };
    endWhenTheLastWindowCloses();

    try {
        automation::Server server(loop);
        // Each creation request for kProgId gets a new PlugInObject, whose QBXPlugInAPI
        // constructor and destructor keep the shared InstanceCount.
        server.registerClass(std::string(kProgId), [] { return std::make_shared<PlugInObject>(); });
        server.setUiHandler(ui::serveUiRequest);
        server.listen();
        loop.run();
        server.close();
    } catch (const platform::Error& e) {
        platform::logLine("plugin", "automation server: " + e.description);
        return 1;
    }
    return 0;
}

}  // namespace plugin
