/*
 * Wires the plug-in's exit paths into the main window. `connect` attaches a MainWindowExit
 * behaviour to the form and routes the Exit menu's click and the form's query-unload hook to it.
 * Exit ends the run through EndPlugIn, asking first for confirmation while `state().InstanceCount`
 * is above zero. The close box cancels the unload and hides the form only while an instance
 * exists. `connectPlugInBehaviours` is the connector that start-up registers so that every main
 * window gets this behaviour.
 */
#include "plugin/shutdown/main_window_exit.h"

#include <string>

#include "editor/behaviour.h"
#include "platform/ui/services.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/resource_folder.h"
#include "plugin/shutdown/end_plugin.h"
#include "text/texts.h"

namespace plugin {

void MainWindowExit::connect(editor::fMain& form, editor::Session& session) {
    // Both handlers capture the attached behaviour by reference, so they depend on it living as
    // long as the form's handlers can fire.
    auto& b = editor::attachBehaviour<MainWindowExit>(form, session);
    form.mnuExit.onClick = [&b] { b.mnuExit_Click(); };
    form.onQueryUnload = [&b](int& cancel, int unloadMode) {
        b.Form_QueryUnload(cancel, unloadMode);
    };
}

void MainWindowExit::mnuExit_Click() {
    const int directors = state().InstanceCount;
    if (directors > 0) {
        using namespace text::main;
        // With 3 directors the question is the kThereAre text, then "3", then the
        // kDirectorsExitQuestion text; with exactly 1 a separate singular text is used.
        const std::string question = directors == 1
                                         ? text::MainTexts[kOneDirectorExitQuestion]
                                         : text::MainTexts[kThereAre] + std::to_string(directors) +
                                               text::MainTexts[kDirectorsExitQuestion];
        // Button 2 (No) is the default, so Enter does not end the run; any answer other than Yes
        // returns without ending it.
        if (ui::msgBox(question, ui::vbYesNo | ui::vbDefaultButton2, kAppTitle) != ui::vbYes)
            return;
    }
    EndPlugIn();
}

void MainWindowExit::Form_QueryUnload(int& cancel, int unloadMode) {
    // Unloading would take the window from under the director's object; hidden, the object
    // and the process stay until the director lets go (or Exit ends the run).
    if (unloadMode != ui::vbFormControlMenu || state().InstanceCount == 0) return;
    // A non-zero cancel keeps the form loaded; hiding it afterwards makes the close look done to
    // the user.
    cancel = 1;
    form_.hide();
}

void connectPlugInBehaviours(editor::fMain& form, editor::Session& session) {
    MainWindowExit::connect(form, session);
}

}  // namespace plugin
