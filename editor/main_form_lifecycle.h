#pragma once
// Loading and unloading the main window: caption, centring, the language with the text tables,
// and the splash and progress windows of the start-up.

#include "editor/fmain.h"
#include "editor/session.h"

namespace editor {

class MainFormLifecycle {
  public:
    MainFormLifecycle(fMain& form, Session&) : form_(form) {}
    static void connect(fMain& form, Session& session);

    void Form_Load();
    void Form_Unload(int& cancel);

  private:
    fMain& form_;
};

}  // namespace editor
