/*
 * Connects the device-selection button of the main window. A click shows the splash and a modeless
 * progress window with the search caption, loads the selection window, unloads the start-up
 * windows and then shows the selection modally over the main window.
 */
#include "transfer/device_selection.h"

#include "editor/behaviour.h"
#include "editor/forms.h"
#include "editor/fprogress.h"
#include "editor/fstartbild.h"
#include "text/texts.h"
#include "transfer/fgeraeteauswahl.h"
#include "transfer/forms.h"

namespace transfer {

void DeviceSelection::connect(editor::fMain& form, editor::Session& session) {
    auto& b = editor::attachBehaviour<DeviceSelection>(form, session);
    form.cmdGerAuswahl.onClick = [&b] { b.cmdGerAuswahl_Click(); };
}

void DeviceSelection::cmdGerAuswahl_Click() {
    editor::splashForm().show();
    auto& progress = editor::progressForm();
    progress.show(ui::vbModeless, &form_);
    progress.lblStatus.setCaption(text::MainTexts[text::main::kSearchingDevices]);
    // The first load searches the devices; a window still loaded keeps its tree and marks.
    auto& selection = selectionForm();
    selection.load();
    editor::unloadStartupWindows();
    selection.show(ui::vbModal, &form_);
}

}  // namespace transfer
