/*
 * Carries out one Apply. ApplyRun holds the form, the session, a log writing command and error
 * lines to the form, a recovery box, a retry policy, and rules that read fields through fieldsOf
 * and write through hooksOf. run pauses monitoring, writes each marked input variable, then writes
 * either the selected devices or, after a yes, the current device. It then logs property rows that
 * are still marked and resumes monitoring. A cancel request raises Cancelled at the next
 * honourCancel, and both Cancelled and TransferAborted skip to end(); declining the question
 * returns through declined().
 */
#include "transfer/apply_run.h"

#include "editor/display_selection.h"
#include "editor/main_log.h"
#include "editor/monitor_hook.h"
#include "editor/status_panels.h"
#include "platform/netdb/network_variable.h"
#include "platform/ui/services.h"
#include "platform/ui/ui.h"
#include "text/texts.h"
#include "transfer/forms.h"
#include "transfer/frm_snvt_wait.h"
#include "transfer/fstatus.h"
#include "transfer/rules/log_lines.h"

namespace transfer {

namespace {

ui::RecoveryBox applyBox() {
    return {.title = "fMain cmdApply_Click",
            .text =
                [](const platform::Error& e) {
                    return "Error updating \r\n" + e.description + " in cmdApply(fMain)";
                },
            .icon = ui::vbInformation};
}

// The rules read the form's fields through these lambdas at the moment of writing, not from a
// copy. typeName picks the combo at list + channel, using the second list for a channel's second
// type.
rules::RowSource fieldsOf(editor::fMain& form) {
    return {.fieldText = [&form](int row) { return form.txtnci[row].text(); },
            .typeName =
                [&form](int channel, bool second) {
                    const int list = (second ? editor::kNvType2List : editor::kNvType1List);
                    return form.cmb_display[list + channel].text();
                },
            .buttonElement = [&form](int element) { return form.txtNcielement[element].text(); }};
}

// snvtIndex runs check_SNVT for the type name, then returns the session's SelectedSnvtIndex.
// waitForTypeChange shows the wait form modally over this form.
rules::WriteHooks hooksOf(editor::fMain& form, editor::Session& session) {
    return {.property =
                [&session](const std::string& reference) {
                    return session.GetCpByTypeIndex(reference);
                },
            .snvtIndex =
                [&session](const std::string& typeName) {
                    editor::check_SNVT(session, typeName);
                    return static_cast<int>(session.SelectedSnvtIndex);
                },
            .waitForTypeChange = [&form] { snvtWaitForm().show(ui::vbModal, &form); }};
}

}  // namespace

// retry_ is constructed from log_ and box_, and rules_ from retry_. Each therefore needs the
// earlier members already built when it is initialised.
ApplyRun::ApplyRun(editor::fMain& form, editor::Session& session)
    : form_(form),
      session_(session),
      log_{.command = [this](const std::string& l) { logCommand(l); },
           .error = [this](const std::string& l) { logError(l); }},
      box_(applyBox()),
      retry_(
          log_, [this] { return online(); }, box_),
      rules_(session.catalogue, fieldsOf(form), hooksOf(form, session), retry_) {
    // A failed input variable shows the device's value again and monitoring resumes.
    retry_.onOnlineFailure = [this] {
        // Acts only while an input variable is being written; at any other time
        // variableBeingWritten_ is -1.
        if (variableBeingWritten_ < 0) return;
        const int row = variableBeingWritten_;
        // Reset before anything else, so one failed write restores its row only once.
        variableBeingWritten_ = -1;
        form_.txtNvi[row].setText(session_.catalogue.NviTable[row].NviValue);
        // Monitoring was turned off at the start of run; it resumes only when the device is
        // online.
        if (online()) editor::Monitor_An(form_, session_, true);
    };
}

bool ApplyRun::online() const { return editor::deviceOnline(form_); }
void ApplyRun::logCommand(const std::string& line) { editor::LogCommand(form_, line); }
void ApplyRun::logError(const std::string& line) { editor::LogError(form_, line); }

void ApplyRun::honourCancel() {
    auto& transfer = session_.transfer;
    if (!transfer.TransferCancelRequested) return;
    // The request is consumed, so the next Apply does not start out cancelled.
    transfer.TransferCancelRequested = false;
    throw Cancelled{};
}

void ApplyRun::header(const std::array<std::string, 3>& lines) {
    // run resets headerWritten_ before the variable pass and again before the device pass. Each
    // pass therefore logs its three header lines once, before its first write.
    if (headerWritten_) return;
    for (const auto& line : lines) logCommand(line);
    headerWritten_ = true;
}

void ApplyRun::clearRowMarks(int row) { session_.changes.setRowMark(model::txtnci(row), false); }

void ApplyRun::store(int row, const rules::RowWrite& w) {
    if (!w.logLine.empty()) logCommand(w.logLine);
    // Only a read-back value replaces the catalogue's value, so Cancel later restores what the
    // device reported.
    if (w.readBack) session_.catalogue.CpTable[row].CpValue = *w.readBack;
}

void ApplyRun::run() {
    auto& transfer = session_.transfer;
    auto& screen = ui::screen();
    try {
        transfer.TransferCancelRequested = false;
        screen.setMousePointer(ui::vbHourglass);
        if (online()) editor::Monitor_An(form_, session_, false);
        headerWritten_ = false;
        writeVariables();
        // Evaluated after the variable pass, from the property rows still marked.
        const bool anyChanged = !session_.changes.markedCpRows().empty();
        headerWritten_ = false;
        // Selected devices take precedence. Without them, the current device is written only if
        // properties changed and the user answers yes.
        if (transfer.SelectedDeviceCount > 0) {
            severalDevicesPass();
        } else if (anyChanged) {
            const int answer =
                ui::msgBox(text::MainTexts[text::main::kTransmitQuestion], ui::vbYesNo,
                           text::MainTexts[text::main::kNoDeviceSelected]);
            if (answer != ui::vbYes) {
                // Returns without the left-over check and without end().
                declined();
                return;
            }
            oneDevicePass();
        }
        leftOverCheck();
        if (online()) editor::Monitor_An(form_, session_, true);
    } catch (const Cancelled&) {
    } catch (const rules::TransferAborted&) {
        // Rows not yet written keep their marks.
    }
    end();
}

// Clears the transfer state, resets the pointer and unloads the status form.
void ApplyRun::end() {
    auto& transfer = session_.transfer;
    transfer.TransferActive = false;
    transfer.TransferDevice.reset();
    ui::screen().setMousePointer(ui::vbDefault);
    unloadStatusForm();
}

void ApplyRun::writeVariables() {
    auto& catalogue = session_.catalogue;
    // The target is resolved once, at the first marked row, inside rules::statement with the retry
    // policy. If that fails, target stays empty and marked rows are unmarked without a write.
    std::optional<rules::Target> target;
    for (int n = 0; n < catalogue.NviCount; ++n) {
        honourCancel();
        auto& field = form_.txtNvi[n];
        if (session_.changes.isMarked(model::txtNvi(n))) {
            // Set before the write, so that onOnlineFailure can put the device's value back into
            // this row.
            variableBeingWritten_ = n;
            header(rules::variablesHeader());
            if (!target)
                rules::statement(retry_, [&] { target = rules::targetOf(session_.CurrentDevice); });
            const std::string text = field.text();
            if (target) {
                const rules::RowWrite w = rules_.writeVariable(*target, n, text);
                if (!w.logLine.empty()) logCommand(w.logLine);
                // A failure put the device's old value into the field; a retry that then
                // wrote the value shows what the device holds now.
                if (w.readBack && field.text() != text) field.setText(*w.readBack);
            }
            variableBeingWritten_ = -1;
            session_.changes.setRowMark(model::txtNvi(n), false);
        }
        // Every row, marked or not, records the field's current text, so a later Cancel restores
        // the text as it now stands.
        catalogue.NviTable[n].NviValue = field.text();
    }
}

void ApplyRun::declined() {
    // Focus moves to the device selection button only when it is enabled.
    if (form_.cmdGerAuswahl.enabled()) form_.cmdGerAuswahl.setFocus();
    if (online()) editor::Monitor_An(form_, session_, true);
    ui::screen().setMousePointer(ui::vbDefault);
}

void ApplyRun::leftOverCheck() {
    bool leftOver = false;
    // The left-over lines are logged once for each property row still marked; two such rows log
    // them twice.
    for (int row : session_.changes.markedCpRows()) {
        (void)row;
        for (const auto& line : rules::leftOverLines()) logError(line);
        leftOver = true;
    }
    form_.cmdCancel.setEnabled(leftOver);
    // Apply and Cancel stay enabled only while property rows remain marked.
    form_.cmdApply.setEnabled(leftOver);
}

}  // namespace transfer
