#pragma once
// Loading, resizing and unloading the main window: caption, centring, the language with the text
// tables, and the splash and progress windows of the start-up.

#include "editor/fmain.h"
#include "editor/session.h"

namespace editor {

class MainFormLifecycle {
  public:
    MainFormLifecycle(fMain& form, Session& session) : form_(form), session_(session) {}
    static void connect(fMain& form, Session& session);

    void Form_Load();
    void Form_Unload(int& cancel);
    // Minimized, the window is captioned with the opened device's name; otherwise with the
    // maker's caption.
    void Form_Resize();

  private:
    fMain& form_;
    Session& session_;
};

}  // namespace editor
