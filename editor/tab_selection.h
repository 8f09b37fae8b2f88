#pragma once
// Changing the page of tabData: on a channel page, the warning that device type and variable
// type cannot be changed while one of the channel's multi-output variables is bound; with
// monitoring ticked, monitoring restarts for the new page.

#include <optional>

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
    // Whether either multi output of the channel is bound; both are asked. Null when a query
    // failed (each failure is logged).
    std::optional<bool> multiOutputBound(int channel);
    fMain& form_;
    Session& session_;
};

}  // namespace editor
