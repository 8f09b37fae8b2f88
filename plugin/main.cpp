// Korvane_MBX-440: the automation server of the plug-in when the component system starts it,
// and the plug-in's registration tool on the command line.

#include <string>
#include <vector>

#include "platform/automation/class_registry.h"
#include "platform/ui/ui_requests.h"
#include "plugin/api/automation_object.h"
#include "plugin/api/automation_server.h"
#include "plugin/registration/plain_program.h"
#ifdef QBX_HAVE_QT
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_renderer.h"
#endif

namespace {
// Shows the windows with Qt when a display is there; the forms stay headless otherwise.
bool startRenderer(int& argc, char** argv) {
#ifdef QBX_HAVE_QT
    if (!qtui::qtAvailable()) return false;
    qtui::startQtRenderer(argc, argv);
    ui::screenshotWriter() = [](const std::string& dir) {
        ui::Value paths = ui::Value::array();
        for (const auto& p : qtui::writeScreenshots(dir)) paths.push_back(p);
        return paths;
    };
    ui::widgetDescriber() = [](const ui::WidgetQuery& q) { return qtui::describeWidget(q); };
    return true;
#else
    (void)argc;
    (void)argv;
    return false;
#endif
}
}  // namespace

int main(int argc, char** argv) {
    const auto arguments = plugin::readProgramArguments(argc, argv);
    // The class's description is the type library's.
    const std::vector<automation::ServerClass> classes{
        {std::string(plugin::kProgId), "Korvane_MBX-440 QBX Plug-in"}};
    if (auto rc = automation::handleServerRegistration(arguments.words, classes)) return *rc;
#ifdef QBX_HAVE_QT
    // Reports are drawn by Qt also where no window is shown (a PDF on a server).
    qtui::installQtPrinter();
#endif
    if (arguments.automation) return plugin::runAutomationServer(arguments, startRenderer);
    return plugin::runPlainProgram(arguments, startRenderer);
}
