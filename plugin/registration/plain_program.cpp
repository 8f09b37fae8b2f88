#include "plugin/registration/plain_program.h"

#include <csignal>
#include <memory>
#include <string>

#include "platform/automation/class_registry.h"
#include "platform/automation/server.h"
#include "platform/core/log.h"
#include "platform/core/termination_signals.h"
#include "platform/ui/headless.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/command_line.h"
#include "plugin/registration/fregister_plugin.h"
#include "plugin/shutdown/end_plugin.h"
#include "plugin/startup.h"

namespace plugin {
namespace {

void log(const std::string& message) { platform::logLine("plugin", message); }

// Without a display nobody sees the message boxes: each is logged with the answer it took.
class LoggedMessageBoxes final : public ui::MessageBoxService {
  public:
    int show(const ui::MessageBoxRequest& request) override {
        const int answer = ui::headless().show(request);
        log("message box \"" + request.title + "\": " + request.text + " (answer " +
            std::to_string(answer) + ")");
        return answer;
    }
};

// A renderer for people when there is a display, logged message boxes when there is none.
void prepareWindows(const ProgramArguments& arguments, RendererHook renderer) {
    if (!arguments.headless && renderer && renderer(*arguments.argc, arguments.argv)) return;
    ui::installMessageBoxService(std::make_shared<LoggedMessageBoxes>());
}

}  // namespace

int runPlainProgram(const ProgramArguments& arguments, RendererHook renderer) {
    openLogFile();
    connectMainWindow();
    auto& s = state();
    CommandLineAction action = CommandLineAction::OpenWindow;
    try {
        s.CommandLine = arguments.commandLine;
        s.ProgramPath = automation::currentExecutable().string();
        action = ParseCommandLine(s.CommandLine);
    } catch (const std::exception& e) {
        log(std::string("cannot read the command line: ") + e.what());
    }

    platform::EventLoop& loop = automation::serverLoop();
    const bool registering = action == CommandLineAction::Register ||
                             action == CommandLineAction::RegisterGerman ||
                             action == CommandLineAction::RegisterEnglish;
    if (registering) return *RunCommandLineAction(action);

    // Before the renderer starts its threads, so that they too leave the signals to the loop.
    platform::TerminationSignals signals(loop, [](int signal) {
        log("ended by signal " + std::to_string(signal));
        // Closing the window ends the run; without one (or when it stays) the run ends here.
        auto& form = registerPlugInForm();
        if (form.isLoaded() && form.unload()) return;
        EndPlugIn();
    });
    prepareWindows(arguments, renderer);
    if (auto rc = RunCommandLineAction(action)) return *rc;

    log("the command line \"" + s.CommandLine +
        "\" is no registration command: the registration window fRegisterPlugIn is open");
    s.endProcess = [&loop] { loop.quit(); };
    registerPlugInForm().show();
    if (!s.processEnded) loop.run();
    return 0;
}

}  // namespace plugin
