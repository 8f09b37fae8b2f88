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

void TabSelection::tabData_Click() {
    try {
        const int tab = form_.tabData.tab();
        if (tab >= 2 && multiOutputBound(tab - 2))
            UpdateView(form_, session_, 100, false, kHelpTab, 0);
        if (form_.chkMonitor.value() == ui::vbChecked) Monitor_An(form_, session_, true);
    } catch (const std::exception& e) {
        LogError(form_, std::string(e.what()) + " tabData(fMain)");
    }
}

bool TabSelection::multiOutputBound(int channel) const {
    if (!session_.CurrentDevice)
        throw platform::Error(platform::errc::kState, "mbx_editor", "No device is open");
    const auto variables = session_.CurrentDevice->Interface().NetworkVariables();
    bool bound = false;
    // nvoMultiOut_1, then nvoMultiOut_2 of the channel.
    for (int row : {model::channelNvoRow(channel, model::kChannelMultiOut1),
                    model::channelNvoRow(channel, model::kChannelMultiOut2)}) {
        const auto nv = variables.Item(session_.catalogue.NvoTable[row].NvoIndex);
        bound = bound || nv->Connections().Count() > 0;
    }
    return bound;
}

}  // namespace editor
