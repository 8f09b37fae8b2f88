#pragma once
// Help on focus for the selection lists: the help text of the property a list edits is shown in
// the information box when the list gets the focus.

#include "editor/fmain.h"
#include "editor/session.h"

namespace editor {

class HelpOnFocus {
  public:
    HelpOnFocus(fMain& form, Session& session) : form_(form), session_(session) {}
    static void connect(fMain& form, Session& session);

    void cmb_display_GotFocus(int index);
    void cmb_basic_nci_GotFocus(int index);

  private:
    void showCpHelp(int row);
    fMain& form_;
    Session& session_;
};

// The CpTable row whose help a cmb_display list shows: UCPTdiConfig for the push-button lists,
// the edited row for the others; -1 for an index without a list.
int helpRowOfDisplayList(int index);

}  // namespace editor
