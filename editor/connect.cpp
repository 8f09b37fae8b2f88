// The one place that lists the behaviours of the main window.

#include <algorithm>
#include <vector>

#include "editor/behaviour.h"
#include "editor/button_functions.h"
#include "editor/change_marks.h"
#include "editor/display_selection.h"
#include "editor/field_editing.h"
#include "editor/help_on_focus.h"
#include "editor/log_menu.h"
#include "editor/main_form_lifecycle.h"
#include "editor/nv_fields.h"
#include "editor/spinners.h"
#include "editor/tab_selection.h"

namespace editor {

namespace {
std::vector<Connector>& connectors() {
    // A function-local static, so the list exists on its first use, whichever caller comes first.
    static std::vector<Connector> list;
    return list;
}
}  // namespace

void addConnector(Connector connector) {
    auto& list = connectors();
    // Adding the same connector again keeps one entry, so it still runs once per window.
    if (std::find(list.begin(), list.end(), connector) == list.end()) list.push_back(connector);
}

// The built-in behaviours connect in this fixed order; ButtonFunctions and DisplaySelection both
// subscribe to cmb_display clicks.
void connect(fMain& form, Session& session) {
    MainFormLifecycle::connect(form, session);
    ChangeMarks::connect(form, session);
    DisplaySelection::connect(form, session);
    FieldEditing::connect(form, session);
    Spinners::connect(form, session);
    ButtonFunctions::connect(form, session);
    NvFields::connect(form, session);
    HelpOnFocus::connect(form, session);
    TabSelection::connect(form, session);
    LogMenu::connect(form, session);
    // Added connectors run after the built-in ones, in the order they were first added, for every
    // window connected.
    for (Connector c : connectors()) c(form, session);
}

}  // namespace editor
