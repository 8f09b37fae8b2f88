#include "features/connect.h"

#include "editor/forms.h"
#include "editor/monitor_hook.h"
#include "features/help/fabout.h"
#include "features/help/help_menu.h"
#include "features/learn/learn_button.h"
#include "features/monitoring/monitor_an.h"
#include "features/monitoring/monitor_controls.h"
#include "features/monitoring/monitor_events.h"
#include "features/parfile/parameter_files.h"
#include "features/report/fdruckmenue.h"
#include "features/report/print_menu.h"

namespace features {

void connect(editor::fMain& form, editor::Session& session) {
    HelpMenu::connect(form, session);
    MonitorEvents::connect(form, session);
    MonitorControls::connect(form, session);
    LearnButton::connect(form, session);
    ParameterFiles::connect(form, session);
    PrintMenu::connect(form, session);
    editor::setMonitorAn(MonitorAn);
    // The About window (loaded by the opening) and the print menu go with the main window.
    editor::addDependentWindow("fAbout", unloadAboutForm);
    editor::addDependentWindow("fDruckmenue", unloadPrintMenuForm);
    // Closing the main window ends the monitoring of the device's variables.
    form.onUnload = [previous = form.onUnload, &session](int& cancel) {
        if (previous) previous(cancel);
        if (!cancel) session.stopMonitoring();
    };
}

}  // namespace features
