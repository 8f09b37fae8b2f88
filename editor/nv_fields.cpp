/*
 * Handles the txtNvi input fields of the main window. connect attaches one NvFields behaviour to
 * the form and sends each field's key press, change and focus loss to it by index. Key presses and
 * changes check the field's text against the change marks and, with monitoring ticked, set the
 * hold flag of that row's network variable. Handler failures are logged with a tag naming the
 * handler and are not rethrown. A failed change puts the device's value back through resetOnce, so
 * a second failure on that value does not reset the row again.
 */
#include "editor/nv_fields.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "editor/behaviour.h"
#include "editor/change_marks.h"
#include "editor/main_log.h"
#include "editor/reset_once.h"
#include "model/change_set.h"
#include "model/key_filter.h"
#include "platform/core/error.h"
#include "platform/core/strings.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/network_variable.h"

namespace editor {
namespace {

// The log texts of a failed handler, after the error's description.
constexpr const char* kKeyPressFailed = "  txtnvi_Keypress(fMain)";
constexpr const char* kChangeFailed = " txtNvi_Change(fMain) ";

}  // namespace

void NvFields::connect(fMain& form, Session& session) {
    auto& b = attachBehaviour<NvFields>(form, session);
    form.txtNvi.on(&ui::Control::onKeyPress,
                   [&b](int index, int& key) { b.txtNvi_KeyPress(index, key); });
    form.txtNvi.on(&ui::TextBox::onChange, [&b](int index) { b.txtNvi_Change(index); });
    form.txtNvi.on(&ui::Control::onLostFocus, [&b](int index) { b.txtNvi_LostFocus(index); });
}

void NvFields::holdVariable(int row) {
    // With chkMonitor unticked this returns at once, so no device is needed. Otherwise `row`
    // indexes NviTable, and that entry's NviIndex picks the variable in the open device's
    // network-variable list.
    if (form_.chkMonitor.value() != ui::vbChecked) return;
    // The kState error goes up to the calling handler, which logs it.
    if (!session_.CurrentDevice)
        throw platform::Error(platform::errc::kState, "mbx_editor", "No device is open");
    session_.CurrentDevice->Interface()
        .NetworkVariables()
        .Item(session_.catalogue.NviTable[row].NviIndex)
        ->monitor.hold = true;
}

void NvFields::txtNvi_KeyPress(int index, int& keyAscii) {
    try {
        // `before` is the text without the pressed key. Both the mark check and filterKey work on
        // it.
        const std::string before = form_.txtNvi[index].text();
        holdVariable(index);
        const bool marked = session_.changes.check(model::txtNvi(index), before);
        const auto outcome = model::filterKey(model::nviKeyGroup(index), keyAscii, before,
                                              session_.view.environment.DecimalSeparator, marked);
        // filterKey can change or drop the key by writing a new keyAscii back. A ToApply outcome
        // also moves the focus to cmdApply.
        keyAscii = outcome.keyAscii;
        if (outcome.focus == model::FocusMove::ToApply) form_.cmdApply.setFocus();
    } catch (const std::exception& e) {
        LogError(form_, e.what() + std::string(kKeyPressFailed));
    }
}

void NvFields::txtNvi_Change(int index) {
    auto& field = form_.txtNvi[index];
    try {
        // The mark check and the hold run only while the form is visible. showApplyState runs
        // either way.
        if (form_.visible() && session_.changes.check(model::txtNvi(index), field.text()))
            holdVariable(index);
        showApplyState(form_, session_);
    } catch (const std::exception& e) {
        LogError(form_, e.what() + std::string(kChangeFailed));
        // The field gets the device's value back, once: that value is compared again.
        resetOnce(resetting_, index,
                  [&] { field.setText(session_.catalogue.NviTable[index].NviValue); });
    }
}

void NvFields::txtNvi_LostFocus(int index) {
    auto& field = form_.txtNvi[index];
    field.setText(platform::upperCase(field.text()));  // a change: compared with NviValue again
}

}  // namespace editor
