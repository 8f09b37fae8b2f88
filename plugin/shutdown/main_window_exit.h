#pragma once
// Leaving the plug-in from its main window: the Exit menu, which asks first while directors
// hold objects, and the window's close box, which only hides the window while a director holds
// an object (the director still drives the window and may show it again).

#include "editor/fmain.h"
#include "editor/session.h"

namespace plugin {

class MainWindowExit {
  public:
    MainWindowExit(editor::fMain& form, editor::Session&) : form_(form) {}
    static void connect(editor::fMain& form, editor::Session& session);

    // No director: ends the run at once. One or more: asks whether to end it anyway.
    void mnuExit_Click();
    void Form_QueryUnload(int& cancel, int unloadMode);

  private:
    editor::fMain& form_;
};

// Adds the behaviours of the plug-in's own folder to every main window.
void connectPlugInBehaviours(editor::fMain& form, editor::Session& session);

}  // namespace plugin
