#include "features/connect.h"

#include "features/help/fabout.h"
#include "features/help/help_menu.h"
#include "features/parfile/parameter_files.h"
#include "features/report/fdruckmenue.h"
#include "features/report/print_menu.h"

namespace features {

void connect(editor::fMain& form, editor::Session& session) {
    HelpMenu::connect(form, session);
    ParameterFiles::connect(form, session);
    PrintMenu::connect(form, session);
    // The windows of the features go with the main window (the opening loads the About window).
    form.onUnload = [previous = form.onUnload](int& cancel) {
        if (previous) previous(cancel);
        if (!cancel) {
            unloadAboutForm();
            unloadPrintMenuForm();
        }
    };
}

}  // namespace features
