/*
 * Handles a page change of tabData. From page 2 on, each page is a channel: both of its
 * multi-output variables are looked up through the catalogue's NvoTable and asked for connections.
 * When one is bound, UpdateView shows the kHelpTab help without refreshing the fields. Then, if
 * chkMonitor is ticked, Monitor_An restarts monitoring. Every failure is written to the main log
 * with the suffix " tabData(fMain)".
 */
#include "editor/tab_selection.h"

#include "editor/behaviour.h"
#include "editor/help_display.h"
#include "editor/main_log.h"
#include "editor/monitor_hook.h"
#include "editor/update_view.h"
#include "model/catalogue.h"
#include "platform/core/error.h"
#include "platform/netdb/app_device.h"

namespace editor {

void TabSelection::connect(fMain& form, Session& session) {
    auto& b = attachBehaviour<TabSelection>(form, session);
    form.tabData.onClick = [&b] { b.tabData_Click(); };
}

namespace {
void logFailure(fMain& form, const std::exception& e) {
    LogError(form, std::string(e.what()) + " tabData(fMain)");
}
}  // namespace

void TabSelection::tabData_Click() {
    try {
        const int tab = form_.tabData.tab();
        if (tab >= 2) {
            // Page 2 is channel 0, page 3 is channel 1, and so on.
            const auto bound = multiOutputBound(tab - 2);
            if (!bound) return;  // a failed query was logged
            // When neither output is bound, no help is shown and the handling goes straight to
            // monitoring.
            if (*bound) UpdateView(form_, session_, 100, false, kHelpTab, 0);
        }
        if (form_.chkMonitor.value() == ui::vbChecked) Monitor_An(form_, session_, true);
    } catch (const std::exception& e) {
        logFailure(form_, e);
    }
}

std::optional<bool> TabSelection::multiOutputBound(int channel) {
    // Without an open device, this throws, and tabData_Click logs the error.
    if (!session_.CurrentDevice)
        throw platform::Error(platform::errc::kState, "mbx_editor", "No device is open");
    const auto variables = session_.CurrentDevice->Interface().NetworkVariables();
    bool bound = false, failed = false;
    // nvoMultiOut_1, then nvoMultiOut_2 of the channel: both are asked, each failure is logged.
    for (int row : {model::channelNvoRow(channel, model::kChannelMultiOut1),
                    model::channelNvoRow(channel, model::kChannelMultiOut2)}) {
        try {
            const auto nv = variables.Item(session_.catalogue.NvoTable[row].NvoIndex);
            if (nv->Connections().Count() > 0) bound = true;
        } catch (const std::exception& e) {
            logFailure(form_, e);
            // The loop goes on after a failure, so the second output is still asked and its own
            // failure is logged too.
            failed = true;
        }
    }
    // A failure outweighs a found connection: if one query failed, the result is null even when
    // the other output was bound.
    if (failed) return std::nullopt;
    return bound;
}

}  // namespace editor
