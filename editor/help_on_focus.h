#pragma once
// Help on focus: the help text of the property or variable a control edits or shows appears in
// the information box when the control gets the focus (selection lists, value fields and their
// spinners, element fields, the network-variable fields). A failure to show it is logged.

#include <cstdint>
#include <string_view>

#include "editor/fmain.h"
#include "editor/session.h"

namespace editor {

class HelpOnFocus {
  public:
    HelpOnFocus(fMain& form, Session& session) : form_(form), session_(session) {}
    static void connect(fMain& form, Session& session);

    void cmb_display_GotFocus(int index);
    void cmb_basic_nci_GotFocus(int index);
    void txtnci_GotFocus(int index);
    void UpD_nci_GotFocus(int index);
    void txtNcielement_GotFocus(int index);
    void txtNvi_GotFocus(int index);
    void txtNvo_GotFocus(int index);

  private:
    // Shows the help of `kind` and row `index`; a failure is logged as its description followed
    // by `logSuffix`.
    void show(std::string_view kind, int index, std::string_view logSuffix);
    fMain& form_;
    Session& session_;
};

// The CpTable row whose help a cmb_display list shows: UCPTdiConfig for the push-button lists,
// the edited row for the others; -1 for an index without a list.
int helpRowOfDisplayList(int index);

// The CpTable row whose help an element field shows: the long-press row 6 for the times (16 to
// 19), the sun-blind row for a setting (12 to 15) or a rotation (20 to 23); -1 for the others.
int helpRowOfElement(int element);

}  // namespace editor
