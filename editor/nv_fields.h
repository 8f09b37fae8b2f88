#pragma once
// The network-variable fields of the main window. Input fields (txtNvi) take digits, blanks,
// "-" and one decimal separator, are marked against the row's NviValue, hold back the
// monitoring of their variable while the user types (with monitoring ticked), and are upper-cased
// when left. Output fields (txtNvo) only show values: no keys, no marks.

#include <set>

#include "editor/fmain.h"
#include "editor/session.h"

namespace editor {

class NvFields {
  public:
    NvFields(fMain& form, Session& session) : form_(form), session_(session) {}
    static void connect(fMain& form, Session& session);

    void txtNvi_KeyPress(int index, int& keyAscii);
    void txtNvi_Change(int index);
    void txtNvi_LostFocus(int index);

  private:
    // With chkMonitor ticked, sets the monitoring-hold flag of the row's variable.
    void holdVariable(int row);

    fMain& form_;
    Session& session_;
    std::set<int> resetting_;  // rows being set back to their device value
};

}  // namespace editor
