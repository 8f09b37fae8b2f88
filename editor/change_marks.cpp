/*
 * Maps change-set fields onto controls of fMain and paints their marks. connect attaches one
 * ChangeMarks to the window and registers a session observer that reaches it only through the weak
 * pointer to self_, so marks stop arriving once that behaviour is gone. Each paint recolours the
 * named control, if the window has one, and then refreshes the Apply and Cancel buttons from the
 * change set.
 */
#include "editor/change_marks.h"

#include "editor/behaviour.h"

namespace editor {

ui::Control* markedControl(fMain& form, const model::Field& field) {
    using model::Control;
    switch (field.control) {
        case Control::txtnci:
            return form.txtnci.element(field.index);
        case Control::txtNvi:
            return form.txtNvi.element(field.index);
        case Control::txtNcielement:
            return form.txtNcielement.element(field.index);
        case Control::cmb_display:
            return form.cmb_display.element(field.index);
        case Control::cmb_basic_nci:
            return form.cmb_basic_nci.element(field.index);
        case Control::lbl_sensorID:
            return form.lbl_sensorID.element(field.index);
    }
    // Reached for a control kind the switch does not list; paint then skips the colour.
    return nullptr;
}

ChangeMarks::ChangeMarks(fMain& form, Session& session) : form_(form), session_(session) {}

void ChangeMarks::connect(fMain& form, Session& session) {
    auto& b = attachBehaviour<ChangeMarks>(form, session);
    std::weak_ptr<ChangeMarks*> self = b.self_;
    session.changes.setObserver([self](const model::Field& field, bool marked) {
        if (auto marks = self.lock()) (*marks)->paint(field, marked);
    });
}

void ChangeMarks::paint(const model::Field& field, bool marked) {
    if (auto* control = markedControl(form_, field)) control->setForeColor(markColour(marked));
    // The buttons are refreshed even when no control was found for the field.
    showApplyState(form_, session_);
}

void showApplyState(fMain& form, const Session& session) {
    const bool enabled = session.changes.applyEnabled();
    form.cmdApply.setEnabled(enabled);
    form.cmdCancel.setEnabled(enabled);
}

}  // namespace editor
