/*
 * Backs the CommonDialog control. Its properties live in a FileDialogRequest plus printer fields.
 * Each show call copies them into a request for the installed dialog service and writes the answer
 * back only when the user did not cancel. A cancel returns false, or becomes the cancel error when
 * CancelError is on. isCancel and passOverCancel let callers tell that error apart from real
 * failures.
 */
#include "platform/ui/common_dialog.h"

#include <filesystem>

#include "platform/core/error.h"
#include "platform/core/steps.h"
#include "platform/ui/props.h"

namespace ui {

bool isCancel(const std::exception& failure) {
    // A pointer dynamic_cast yields null for any exception that is not a platform::Error, so those
    // are never taken for a cancel.
    const auto* error = dynamic_cast<const platform::Error*>(&failure);
    return error && error->number == uierr::kCancel;
}

void passOverCancel(std::string_view where, const std::exception& failure) {
    if (!isCancel(failure)) platform::logSkipped(where, failure);
}

CommonDialog::CommonDialog(Form* form, std::string name, int index)
    : WithProperties(form, std::move(name), index) {
    // The control is hidden from construction on.
    setVisible(false);
}

std::string CommonDialog::fileTitle() const {
    return std::filesystem::path(request_.fileName).filename().string();
}

bool CommonDialog::cancelled() {
    // With CancelError off, a cancel simply makes the show call report false.
    if (cancelError_) raiseUi(uierr::kCancel, "Cancel was selected.");
    return false;
}

bool CommonDialog::showFile(FileDialogKind kind) {
    // Works on a copy, so the stored request keeps its own kind, and a cancel leaves FileName
    // unchanged. Only the chosen file name is written back.
    FileDialogRequest request = request_;
    request.kind = kind;
    FileDialogResult result = showFileDialog(request);
    if (result.cancelled) return cancelled();
    request_.fileName = result.fileName;
    // Only FileName is reported to observers; FileTitle is derived from it and is not reported on
    // its own.
    changed("FileName", request_.fileName);
    return true;
}

bool CommonDialog::showOpen() { return showFile(FileDialogKind::Open); }
bool CommonDialog::showSave() { return showFile(FileDialogKind::Save); }

bool CommonDialog::showPrinter() {
    PrinterDialogRequest request;
    request.title = request_.title;
    request.flags = request_.flags;
    request.copies = copies_;
    request.printerName = printer_;
    PrinterDialogResult result = showPrinterDialog(request);
    if (result.cancelled) return cancelled();
    printer_ = result.printerName;
    copies_ = result.copies;
    // The printer answer replaces printer, copies and PDF path at once; none of them is reported
    // through changed().
    pdfPath_ = result.pdfPath;
    return true;
}

// Copies, PrinterName and FileTitle have getters only, so they change through the show calls
// alone.
const PropertyTable<CommonDialog>& CommonDialog::propertyTable() {
    using C = CommonDialog;
    // The dialog is never shown: it lists none of the geometry, colours and fonts.
    static const auto table =
        PropertyTable<C>()
            .add("DialogTitle", &C::dialogTitle, &C::setDialogTitle)
            .add("Filter", &C::filter, &C::setFilter)
            .add("FilterIndex", &C::filterIndex, &C::setFilterIndex)
            .add("InitDir", &C::initDir, &C::setInitDir)
            .add("DefaultExt", &C::defaultExt, &C::setDefaultExt)
            .add("FileName", &C::fileName, &C::setFileName)
            .add("FileTitle", &C::fileTitle)
            .add("Flags", &C::flags, &C::setFlags)
            .add("CancelError", &C::cancelError, &C::setCancelError)
            .add("Copies", &C::copies)
            .add("PrinterName", &C::printerName)
            .listOnly({"Name", "Index", "DialogTitle", "Filter", "FilterIndex", "InitDir",
                       "DefaultExt", "FileName", "FileTitle", "Flags", "CancelError", "Copies",
                       "PrinterName", "Tag"});
    return table;
}

}  // namespace ui
