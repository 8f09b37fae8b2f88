#pragma once
// The log items of the File menu: clear the log, save it under its remembered name, save it
// under a name the user chooses. Each calls the hosted log control by member name.

#include "editor/fmain.h"
#include "editor/session.h"

namespace editor {

class LogMenu {
  public:
    LogMenu(fMain& form, Session&) : form_(form) {}
    static void connect(fMain& form, Session& session);

    void mnuClearLog_Click();
    void mnuSaveLog_Click();
    void mnuSaveLogAs_Click();

  private:
    fMain& form_;
};

}  // namespace editor
