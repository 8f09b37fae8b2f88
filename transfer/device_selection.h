#pragma once
// The button cmdGerAuswahl: searches the devices of the opened device's template (at the first
// opening, with the splash and progress windows showing the search) and shows the selection
// modally.

#include "editor/fmain.h"
#include "editor/session.h"

namespace transfer {

class DeviceSelection {
  public:
    DeviceSelection(editor::fMain& form, editor::Session& session)
        : form_(form), session_(session) {}
    static void connect(editor::fMain& form, editor::Session& session);

    void cmdGerAuswahl_Click();

  private:
    editor::fMain& form_;
    editor::Session& session_;
};

}  // namespace transfer
