#pragma once
// The buttons under the pages that end an edit: cmdApply writes the changes to the device or the
// selected devices (transfer/apply_run.h), cmdCancel puts the device's values back into every
// field.

#include "editor/fmain.h"
#include "editor/session.h"

namespace transfer {

class ApplyCancel {
  public:
    ApplyCancel(editor::fMain& form, editor::Session& session) : form_(form), session_(session) {}
    static void connect(editor::fMain& form, editor::Session& session);

    void cmdApply_Click();
    // A failure shows "Error: cmdCancel(fMain)", disables both buttons, unloads the device
    // selection and forgets the selected devices.
    void cmdCancel_Click();

  private:
    void restoreFields();

    editor::fMain& form_;
    editor::Session& session_;
};

}  // namespace transfer
