// The parameter passes of Apply: to the opened device alone, or to every selected device with
// the progress window, changed rows only or every general row (synchronisation).

#include "editor/main_log.h"
#include "platform/core/event_loop.h"
#include "platform/netdb/app_device.h"
#include "transfer/apply_run.h"
#include "transfer/fgeraeteauswahl.h"
#include "transfer/forms.h"
#include "transfer/fstatus.h"
#include "transfer/rules/row_kinds.h"

namespace transfer {

namespace {
// Builds the "d / n" caption of the progress labels; ofCount(3, 7) gives "3 / 7".
std::string ofCount(int n, int count) { return std::to_string(n) + " / " + std::to_string(count); }
}  // namespace

fStatus* ApplyRun::status() const {
    // Returns null once the cancel has been requested, which the progress window's unload sets.
    // Calling statusForm() after that would create a fresh window, because the single instance is
    // created anew after an unload.
    return session_.transfer.TransferCancelRequested ? nullptr : &statusForm();
}

// Only marked rows are written. The target is looked up at the first marked row in use and again
// at each later such row until the look-up succeeds.
void ApplyRun::oneDevicePass() {
    auto& catalogue = session_.catalogue;
    std::optional<rules::Target> target;
    for (int row = 0; row < catalogue.CpCount; ++row) {
        honourCancel();
        // Unmarked rows are skipped before header(), so only marked rows reach it.
        if (!session_.changes.isMarked(model::txtnci(row))) continue;
        header(rules::parametersHeader());
        // A row not in use is not written; it only loses its marks.
        if (!catalogue.CpTable[row].CpInUse) {
            clearRowMarks(row);
            continue;
        }
        // The look-up runs as a statement under the retry policy. If it fails, target stays empty.
        if (!target)
            rules::statement(retry_, [&] { target = rules::targetOf(session_.CurrentDevice); });
        // Without a target the row keeps its marks for a later apply.
        if (!target) continue;
        store(row, rules_.writeRow(*target, row, rules::Pass::OneDevice));
        // A bound variable keeps its type, and its row is unmarked all the same.
        clearRowMarks(row);
    }
}

void ApplyRun::severalDevicesPass() {
    auto& transfer = session_.transfer;
    auto& catalogue = session_.catalogue;
    const int count = transfer.SelectedDeviceCount;
    // The selection window is checked for being loaded first, so reading the box never creates it;
    // with no window there is no synchronisation.
    const bool synchronise = selectionLoaded() && selectionForm().chksynchronisiern.value() != 0;
    fStatus& shown = statusForm();
    shown.attachTransfer(transfer);
    shown.show();
    shown.Progr_Devices.setMax(count);
    shown.Progr_Parameter.setMax(catalogue.CpCount);
    // Devices are addressed by their 1-based position in the selection, from 1 to count.
    model::SelectedAppDevices selected(*session_.CurrentDevice, transfer);
    for (int d = 1; d <= count; ++d) {
        honourCancel();
        statusForm().Progr_Devices.setValue(d);
        // fStatus recomputes the remaining time when this label changes, reading the bar set just
        // before.
        statusForm().Lbl_Devices.setCaption(ofCount(d, count));
        std::optional<rules::Target> target;
        rules::statement(retry_, [&] { target = rules::targetOf(selected.device(d)); });
        // A device whose target cannot be found is skipped and is not recorded as the one being
        // transferred.
        if (!target) continue;
        transfer.TransferActive = true;
        transfer.TransferDeviceNumber = static_cast<int16_t>(d);
        transfer.TransferDevice = target->device;
        if (synchronise)
            synchroniseRows(*target);
        else
            writeChangedRows(*target);
    }
    // Synchronisation clears the marks row by row and leaves the fields as they are.
    if (synchronise) return;
    // The fields show what the last device written holds.
    for (int row : session_.changes.markedCpRows()) {
        form_.txtnci[row].setText(catalogue.CpTable[row].CpValue);
        clearRowMarks(row);
    }
}

void ApplyRun::writeChangedRows(const rules::Target& target) {
    auto& catalogue = session_.catalogue;
    const int rows = catalogue.CpCount;
    for (int row = 0; row < rows; ++row) {
        // Events are processed between steps so that a click closing the progress window is seen
        // and honoured at the next honourCancel().
        platform::doEvents();
        honourCancel();
        platform::doEvents();
        // The window may have been closed during doEvents(), so status() is asked again before
        // each paint.
        if (auto* s = status()) s->Progr_Parameter.setValue(row + 1);
        platform::doEvents();
        if (auto* s = status()) s->Lbl_Parameters.setCaption(ofCount(row + 1, rows));
        // The parameter bar advances for every row, marked or not.
        if (!session_.changes.isMarked(model::txtnci(row))) continue;
        platform::doEvents();
        // One header for the whole apply; marks stay until the last device is written.
        header(rules::parametersHeader());
        if (catalogue.CpTable[row].CpInUse)
            store(row, rules_.writeRow(target, row, rules::Pass::SeveralDevices));
    }
}

void ApplyRun::synchroniseRows(const rules::Target& target) {
    auto& catalogue = session_.catalogue;
    const int rows = catalogue.CpCount;
    // Resetting the flag lets header() write again for this device.
    headerWritten_ = false;  // one header per device
    for (int row = 0; row < rows; ++row) {
        honourCancel();
        statusForm().Progr_Parameter.setValue(row + 1);
        statusForm().Lbl_Parameters.setCaption(ofCount(row + 1, rows));
        // Unlike writeChangedRows, every row reaches header() here, marked or not.
        header(rules::parametersHeader());
        const auto& entry = catalogue.CpTable[row];
        switch (rules::syncAction(entry)) {
            case rules::SyncAction::Report:
                logError(rules::cannotSynchronize(entry.CpName));
                break;
            case rules::SyncAction::ClearMarks:
                clearRowMarks(row);
                break;
            case rules::SyncAction::Write:
                store(row, rules_.writeRow(target, row, rules::Pass::SeveralDevices));
                clearRowMarks(row);
                break;
        }
        platform::doEvents();
    }
}

}  // namespace transfer
