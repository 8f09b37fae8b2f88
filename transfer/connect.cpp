#include "transfer/connect.h"

#include "transfer/apply.h"
#include "transfer/device_selection.h"
#include "transfer/forms.h"

namespace transfer {

void connect(editor::fMain& form, editor::Session& session) {
    useMainWindow(form, session);
    ApplyCancel::connect(form, session);
    DeviceSelection::connect(form, session);
    // The transfer's windows go with the main window.
    form.onUnload = [previous = form.onUnload](int& cancel) {
        if (previous) previous(cancel);
        if (!cancel) unloadTransferWindows();
    };
}

}  // namespace transfer
