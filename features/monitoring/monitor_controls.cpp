/*
 * Attaches MonitorControls to the main window's monitoring controls. chkMonitor calls Monitor_An
 * with its new state, and txtPoll accepts only digits and falls back to "5" when left empty.
 * cmd_Poll_ok checks the interval and, while monitoring is on, switches monitoring off and on
 * again so that every monitored variable takes the new interval.
 */
#include "features/monitoring/monitor_controls.h"

#include "editor/behaviour.h"
#include "editor/main_log.h"
#include "editor/monitor_hook.h"
#include "editor/status_panels.h"
#include "features/monitoring/monitor_an.h"
#include "platform/ui/ui.h"

namespace features {
namespace {

constexpr const char* kDefaultPoll = "5";

}  // namespace

void MonitorControls::connect(editor::fMain& form, editor::Session& session) {
    auto& b = editor::attachBehaviour<MonitorControls>(form, session);
    form.chkMonitor.onClick = [&b] { b.chkMonitor_Click(); };
    form.txtPoll.onChange = [&b] { b.txtPoll_Change(); };
    form.txtPoll.onKeyPress = [&b](int& key) { b.txtPoll_KeyPress(key); };
    form.txtPoll.onLostFocus = [&b] { b.txtPoll_LostFocus(); };
    form.cmd_Poll_ok.onClick = [&b] { b.cmd_Poll_ok_Click(); };
}

void MonitorControls::chkMonitor_Click() {
    try {
        // Offline, the tick is taken back without calling Monitor_An.
        if (!editor::deviceOnline(form_)) {
            form_.chkMonitor.setValue(ui::vbUnchecked);
            return;
        }
        editor::Monitor_An(form_, session_, form_.chkMonitor.value() == ui::vbChecked);
    } catch (const std::exception&) {
        ui::msgBox("Error: chkMonitor_Click(fMain)", ui::vbOKOnly);
    }
}

void MonitorControls::txtPoll_Change() { form_.cmd_Poll_ok.setVisible(true); }

void MonitorControls::txtPoll_KeyPress(int& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != ui::vbKeyBack) keyAscii = 0;  // Enter included
}

void MonitorControls::txtPoll_LostFocus() {
    if (form_.txtPoll.text().empty()) form_.txtPoll.setText(kDefaultPoll);
}

void MonitorControls::cmd_Poll_ok_Click() {
    auto& screen = ui::screen();
    // The parse is only a check and its result is discarded; Monitor_An reads txtPoll again
    // itself.
    try {
        (void)pollTenths(form_.txtPoll.text());
    } catch (const std::exception&) {
        editor::LogError(form_, "Error: not a number");
        // After a bad interval the text is reset to "5" and cmd_Poll_ok stays visible, because the
        // return comes before it is hidden.
        form_.txtPoll.setText(kDefaultPoll);
        screen.setMousePointer(ui::vbDefault);
        return;
    }
    if (form_.chkMonitor.value() == ui::vbChecked) {
        screen.setMousePointer(ui::vbHourglass);
        // Switching off first clears every monitored variable, so the second call enables the
        // page's set with the new interval.
        editor::Monitor_An(form_, session_, false);
        editor::Monitor_An(form_, session_, true);
    }
    form_.cmd_Poll_ok.setVisible(false);
    screen.setMousePointer(ui::vbDefault);
}

}  // namespace features
