#pragma once
// The selection lists of the main window that write a hidden value field: the device type of a
// channel (which also decides the middle frame and the type lists shown), the two
// network-variable types, the fan stages and the receive LED. The lists run this when their
// selection changes, by the user or by the program (the editor refresh, the device type setting
// the type lists). The push-button lists (0 to 71) belong to the button functions.

#include <string_view>

#include "editor/fmain.h"
#include "editor/session.h"

namespace editor {

class DisplaySelection {
  public:
    DisplaySelection(fMain& form, Session& session) : form_(form), session_(session) {}
    static void connect(fMain& form, Session& session);

    // An error ends the handling at once and silently; what was already written stays.
    void cmb_display_Click(int index);

  private:
    void deviceType(int channel);
    void nvType(int channel, bool second);
    void fanStages();
    void receiveLed();
    void mark(int row);

    fMain& form_;
    Session& session_;
};

// Stores the standard type index of a type name (exactly as listed) in the session's
// SelectedSnvtIndex; any other name leaves it as it is.
void check_SNVT(Session& session, std::string_view typeName);

}  // namespace editor
