#include "features/connect.h"

#include "editor/monitor_hook.h"
#include "features/help/fabout.h"
#include "features/help/help_menu.h"
#include "features/learn/learn_button.h"
#include "features/monitoring/monitor_an.h"
#include "features/monitoring/monitor_controls.h"
#include "features/monitoring/monitor_events.h"

namespace features {

void connect(editor::fMain& form, editor::Session& session) {
    HelpMenu::connect(form, session);
    MonitorEvents::connect(form, session);
    MonitorControls::connect(form, session);
    LearnButton::connect(form, session);
    editor::setMonitorAn(MonitorAn);
    // The windows of the features go with the main window (the opening loads the About window);
    // closing it ends the monitoring of the device's variables.
    form.onUnload = [previous = form.onUnload, &session](int& cancel) {
        if (previous) previous(cancel);
        if (cancel) return;
        unloadAboutForm();
        session.stopMonitoring();
    };
}

}  // namespace features
