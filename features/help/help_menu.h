#pragma once
// The Help menu of the main window: the About window, and the device description and the
// readme in the user's language, opened from the program's own folder with the system's viewer.

#include <string>

#include "editor/fmain.h"
#include "editor/session.h"

namespace features {

class HelpMenu {
  public:
    HelpMenu(editor::fMain& form, editor::Session& session) : form_(form), session_(session) {}
    static void connect(editor::fMain& form, editor::Session& session);

    void mnuAbout_Click();
    // A document that cannot be opened gives only a line in the log.
    void mnuBeschreibung_Click();
    void mnuReadme_Click();

  private:
    void openDocument(const std::string& file, int windowStyle);
    editor::fMain& form_;
    editor::Session& session_;
};

}  // namespace features
