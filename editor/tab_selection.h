#pragma once
// Changing the page of tabData: on a channel page, the warning that device type and variable
// type cannot be changed while one of the channel's multi-output variables is bound; with
// monitoring ticked, monitoring restarts for the new page.

#include "editor/fmain.h"
#include "editor/session.h"

namespace editor {

class TabSelection {
  public:
    TabSelection(fMain& form, Session& session) : form_(form), session_(session) {}
    static void connect(fMain& form, Session& session);

    // An error (a device that does not answer the connection query among them) is logged as
    // its description followed by " tabData(fMain)" and ends the handling.
    void tabData_Click();

  private:
    bool multiOutputBound(int channel) const;
    fMain& form_;
    Session& session_;
};

}  // namespace editor
