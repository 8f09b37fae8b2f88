/*
 * Attaches LearnButton to the main window. A click on bt_learn(c) records c as the session's
 * LearnChannel, which the later learn-in steps read, and shows the learn-in dialog modally.
 */
#include "features/learn/learn_button.h"

#include "editor/behaviour.h"
#include "features/learn/einlernen.h"
#include "model/change_set.h"
#include "text/texts.h"

namespace features {

void LearnButton::connect(editor::fMain& form, editor::Session& session) {
    auto& b = editor::attachBehaviour<LearnButton>(form, session);
    form.bt_learn.on(&ui::Control::onClick, [&b](int c) { b.bt_learn_Click(c); });
}

void LearnButton::bt_learn_Click(int channel) {
    // A pending device-type change for the channel stops the learn-in before LearnChannel is
    // touched.
    if (session_.changes.isMarked(model::cmb_display(editor::kDeviceTypeList + channel))) {
        ui::msgBox(text::LearnTexts[text::learn::kDeviceChanged], ui::vbOKOnly);
        return;
    }
    session_.LearnChannel = static_cast<int16_t>(channel);
    showLearnWindow<Einlernen>(form_, session_);
}

}  // namespace features
