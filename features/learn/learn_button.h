#pragma once
// bt_learn(c) on a channel's page opens the learn-in dialog for channel c, unless the channel's
// device type was changed and not yet written to the device.

#include "editor/fmain.h"
#include "editor/session.h"

namespace features {

class LearnButton {
  public:
    LearnButton(editor::fMain& form, editor::Session& session) : form_(form), session_(session) {}
    static void connect(editor::fMain& form, editor::Session& session);

    void bt_learn_Click(int channel);

  private:
    editor::fMain& form_;
    editor::Session& session_;
};

}  // namespace features
