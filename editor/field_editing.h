#pragma once
// Editing the property fields of the main window: the key filter of txtnci with its early mark,
// the row handling when a txtnci text changes (the friendlier control the row drives, the mark,
// the apply/cancel state), clamping to the spinner's limits when a field is left, the sun-blind
// and long-press element fields and the sun-blind function lists. Spinners are in spinners.h,
// the push-button elements 0 to 8 in button_functions.h.

#include <set>
#include <string>

#include "editor/fmain.h"
#include "editor/session.h"

namespace editor {

class FieldEditing {
  public:
    FieldEditing(fMain& form, Session& session) : form_(form), session_(session) {}
    static void connect(fMain& form, Session& session);

    void txtnci_KeyPress(int index, int& keyAscii);
    void txtnci_Change(int index);
    void txtnci_LostFocus(int index);
    void txtNcielement_Change(int index);
    void txtNcielement_LostFocus(int index);
    void cmb_basic_nci_Click(int index);

  private:
    // The handling of the row's kind; throws when the text or the device value does not fit.
    void rowHandling(int row);
    void sunblindElementChanged(int element);
    void longPressElementChanged(int element, bool typing);
    // Marks the row and the controls that show it, comparing by the row's rule.
    void mark(int row);
    const std::string& separator() const;

    fMain& form_;
    Session& session_;
    // Rows being set back to the device's value: a device value that fails again is not reset
    // a second time.
    std::set<int> resetting_;
    // The element the user is typing into while its composite is written, or -1.
    int typing_ = -1;
};

}  // namespace editor
