/*
 * Connects the edit form's Apply and Cancel buttons to an ApplyCancel behaviour attached to the
 * form and session. Apply hands the whole write to a new ApplyRun. Cancel copies the values held
 * in the session's catalogue back into the variable, property and button-element fields, releases
 * held variables and unmarks their rows, then disables both buttons. A failure while restoring
 * shows a message box, resets the pointer, unloads the selection form and sets the selected device
 * count to zero.
 */
#include "transfer/apply.h"

#include "editor/behaviour.h"
#include "model/change_set.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/config_property.h"
#include "platform/netdb/network_variable.h"
#include "platform/ui/services.h"
#include "transfer/apply_run.h"
#include "transfer/forms.h"

namespace transfer {

void ApplyCancel::connect(editor::fMain& form, editor::Session& session) {
    // The click handlers capture b by reference, so the attached behaviour has to live as long as
    // the buttons can be clicked.
    auto& b = editor::attachBehaviour<ApplyCancel>(form, session);
    form.cmdApply.onClick = [&b] { b.cmdApply_Click(); };
    form.cmdCancel.onClick = [&b] { b.cmdCancel_Click(); };
}

void ApplyCancel::cmdApply_Click() { ApplyRun(form_, session_).run(); }

void ApplyCancel::restoreFields() {
    auto& catalogue = session_.catalogue;
    // For each marked input-variable row: the variable's monitor hold is released, the catalogue
    // value goes back into the field, and the row is unmarked.
    for (int n : session_.changes.markedNviRows()) {
        const auto& row = catalogue.NviTable[n];
        session_.CurrentDevice->Interface().NetworkVariables().Item(row.NviIndex)->monitor.hold =
            false;
        form_.txtNvi[n].setText(row.NviValue);
        session_.changes.setRowMark(model::txtNvi(n), false);
    }
    // The button-function row is skipped in the loop below, because its values are restored
    // element by element into txtNcielement afterwards.
    auto& screen = ui::screen();
    screen.setMousePointer(ui::vbHourglass);
    // Each field's change handling unmarks it, as its text and the device's value agree again.
    for (int r = 0; r < catalogue.CpCount; ++r)
        if (r != model::kCpDiConfigRow) form_.txtnci[r].setText(catalogue.CpTable[r].CpValue);
    auto property = session_.GetCpByTypeIndex(catalogue.CpTable[model::kCpDiConfigRow].CpRef);
    // Thrown when the button-function property cannot be found, and handled by cmdCancel_Click as
    // a failed restore.
    if (!property)
        throw platform::Error(platform::errc::kNotFound, "mbx_transfer",
                              "The button functions are not available");
    for (int j = 0; j < model::kChannelCount; ++j)
        form_.txtNcielement[j].setText(property->Element(j));
    screen.setMousePointer(ui::vbDefault);
}

void ApplyCancel::cmdCancel_Click() {
    bool failed = false;
    try {
        restoreFields();
    } catch (const std::exception&) {
        failed = true;
    }
    if (failed) {
        ui::msgBox("Error: cmdCancel(fMain)", ui::vbOKOnly);
        ui::screen().setMousePointer(ui::vbDefault);
        unloadSelectionForm();
        session_.transfer.SelectedDeviceCount = 0;
    }
    // Both buttons are disabled whether the restore succeeded or failed.
    form_.cmdApply.setEnabled(false);
    form_.cmdCancel.setEnabled(false);
}

}  // namespace transfer
