#pragma once
// The monitoring controls under the pages: chkMonitor switches monitoring on and off (only for
// a device that is configured and online), txtPoll takes the poll interval in whole seconds and
// cmd_Poll_ok, shown once the interval was changed, brings it to every monitored variable.

#include "editor/fmain.h"
#include "editor/session.h"

namespace features {

class MonitorControls {
  public:
    MonitorControls(editor::fMain& form, editor::Session& session)
        : form_(form), session_(session) {}
    static void connect(editor::fMain& form, editor::Session& session);

    void chkMonitor_Click();
    void txtPoll_Change();
    void txtPoll_KeyPress(int& keyAscii);
    void txtPoll_LostFocus();
    void cmd_Poll_ok_Click();

  private:
    editor::fMain& form_;
    editor::Session& session_;
};

}  // namespace features
