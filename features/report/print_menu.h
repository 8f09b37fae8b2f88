#pragma once
// The Print menu of the main window: the print menu chooses the sections, the printer dialog
// the printer or a PDF file, and the report of the opened device is printed. Cancelling the
// printer dialog and every failure end the report without a message; a failure leaves a line
// in the program's log.

#include "editor/fmain.h"
#include "editor/session.h"

namespace features {

class PrintMenu {
  public:
    PrintMenu(editor::fMain& form, editor::Session& session) : form_(form), session_(session) {}
    static void connect(editor::fMain& form, editor::Session& session);

    void mnuDrucken_Click();

  private:
    editor::fMain& form_;
    editor::Session& session_;
};

}  // namespace features
