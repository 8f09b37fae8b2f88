#include "features/connect.h"

#include "editor/forms.h"
#include "features/help/fabout.h"
#include "features/help/help_menu.h"

namespace features {

void connect(editor::fMain& form, editor::Session& session) {
    HelpMenu::connect(form, session);
    // The About window (loaded by the opening) goes with the main window.
    editor::addDependentWindow("fAbout", unloadAboutForm);
}

}  // namespace features
