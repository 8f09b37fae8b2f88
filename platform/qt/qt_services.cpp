/*
 * Qt message box, file dialog and printer dialog services, installed by installQtServices. Each
 * show() first hands the request to the headless service when a script has already queued an
 * answer of that kind. Otherwise it builds the Qt dialog, and waitFor shows it application-modal
 * inside a nested platform event loop until the dialog finishes or a queued answer appears. When
 * an answer is queued during the wait, the dialog is hidden and the headless answer is returned
 * instead, so a script can answer a dialog that is already on screen.
 */
#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <memory>

#include "platform/core/event_loop.h"
#include "platform/qt/palette.h"
#include "platform/qt/renderer.h"
#include "platform/ui/headless.h"
#include "platform/ui/services.h"

namespace qtui {

namespace {

// Shows a dialog and waits in a nested platform loop until it finished or `abandon` says the
// answer came another way; the dialog is closed in that case.
bool waitFor(QDialog& dialog, const std::function<bool()>& abandon) {
    // The finished signal sets the flag. The connection uses the dialog as its context, so it ends
    // when the dialog does. runUntil returns before this function does, so the captured flag lives
    // for the whole wait.
    bool finished = false;
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&finished] { finished = true; });
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    // The program's own event loop stays the only loop. Qt's events run through its hooks, and
    // both conditions are checked as it spins.
    platform::EventLoop::instance().runUntil([&] { return finished || abandon(); });
    if (!finished) dialog.hide();
    return finished;
}

// Maps an answer constant to a Qt-translated button caption; the & marks the keyboard accelerator.
// Any value not listed falls to No.
QString boxText(int answer) {
    switch (answer) {
        case ui::vbOK:
            return QMessageBox::tr("OK");
        case ui::vbCancel:
            return QMessageBox::tr("Cancel");
        case ui::vbAbort:
            return QMessageBox::tr("&Abort");
        case ui::vbRetry:
            return QMessageBox::tr("&Retry");
        case ui::vbIgnore:
            return QMessageBox::tr("&Ignore");
        case ui::vbYes:
            return QMessageBox::tr("&Yes");
        default:
            return QMessageBox::tr("&No");
    }
}

class MessageBoxes : public ui::MessageBoxService {
  public:
    int show(const ui::MessageBoxRequest& r) override {
        // A queued scripted answer skips the window entirely.
        if (ui::headless().pendingAnswers() > 0) return ui::headless().show(r);
        QMessageBox box(QApplication::activeWindow());
        // The object name "msgBox" and each button's "answer" property are what describeWidget
        // uses to find a box's button by its answer.
        box.setObjectName("msgBox");
        box.setWindowTitle(qs(r.title));
        box.setText(qs(r.text));
        box.setTextFormat(Qt::PlainText);
        switch (r.icon) {
            case ui::vbCritical:
                box.setIcon(QMessageBox::Critical);
                break;
            case ui::vbQuestion:
                box.setIcon(QMessageBox::Question);
                break;
            case ui::vbExclamation:
                box.setIcon(QMessageBox::Warning);
                break;
            case ui::vbInformation:
                box.setIcon(QMessageBox::Information);
                break;
            default:
                box.setIcon(QMessageBox::NoIcon);
                break;
        }
        const std::vector<int> answers = r.answers();
        std::vector<QPushButton*> buttons;
        for (int a : answers) {
            // Every button takes AcceptRole, so any of them finishes the box; the answer property,
            // not the role, tells them apart.
            auto* b = box.addButton(boxText(a), QMessageBox::AcceptRole);
            b->setProperty("answer", a);
            buttons.push_back(b);
        }
        // defaultButton is an index into the answers list, not an answer value; an out-of-range
        // index leaves Qt's own default.
        if (r.defaultButton >= 0 && r.defaultButton < int(buttons.size()))
            box.setDefaultButton(buttons[r.defaultButton]);
        // Escape answers Cancel where there is one, OK on a lone OK button.
        for (size_t i = 0; i < answers.size(); ++i)
            if (answers[i] == ui::vbCancel || (answers.size() == 1 && answers[i] == ui::vbOK))
                box.setEscapeButton(buttons[i]);
        const bool finished = waitFor(box, [] { return ui::headless().pendingAnswers() > 0; });
        if (!finished) return ui::headless().show(r);  // a script answered meanwhile
        // clickedButton can be null, or a button without an answer property, when the box closes
        // some other way; both fall to the request's default answer.
        if (auto* clicked = box.clickedButton(); clicked && clicked->property("answer").isValid())
            return clicked->property("answer").toInt();
        return r.defaultAnswer();  // closed without a button (window closed)
    }
};

// "Text (*.txt)|*.txt|All (*.*)|*.*" as Qt's name filters "Text (*.txt)", "All (*.*)".
QStringList nameFilters(const std::string& filter) {
    // Parts alternate between a name and a pattern list, and a trailing name with no patterns is
    // dropped. Semicolons become spaces. The name gets "(patterns)" appended unless it already
    // ends with it, so "Pictures|*.bmp;*.gif" becomes "Pictures (*.bmp *.gif)".
    const QStringList parts = qs(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        const QString name = parts[i].trimmed();
        out << (name.endsWith("(" + patterns + ")") ? name : name + " (" + patterns + ")");
    }
    return out;
}

class FileDialogs : public ui::FileDialogService {
  public:
    ui::FileDialogResult show(const ui::FileDialogRequest& r) override {
        if (ui::headless().pendingFiles() > 0) return ui::headless().show(r);
        QFileDialog dialog(QApplication::activeWindow(), qs(r.title), qs(r.initDir));
        dialog.setObjectName("fileDialog");
        // The Qt widget dialog, not the desktop's, so it is an ordinary QDialog that waitFor can
        // show, hide and find by object name.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const bool save = r.kind == ui::FileDialogKind::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // A save dialog accepts any name. An open dialog requires an existing file only when
        // FileMustExist is set.
        dialog.setFileMode(save || !(r.flags & ui::cdlOFNFileMustExist)
                               ? QFileDialog::AnyFile
                               : QFileDialog::ExistingFile);
        if (save && !(r.flags & ui::cdlOFNOverwritePrompt))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const QStringList filters = nameFilters(r.filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // filterIndex is 1-based and clamped, so 0 selects the first filter, and 9 with three
            // filters selects the third.
            const int index = std::clamp(r.filterIndex, 1, int(filters.size())) - 1;
            dialog.selectNameFilter(filters[index]);
        }
        QString ext = qs(r.defaultExt);
        // ".txt" and "txt" both give the suffix "txt".
        if (ext.startsWith('.')) ext.remove(0, 1);
        if (!ext.isEmpty()) dialog.setDefaultSuffix(ext);
        if (!r.fileName.empty()) dialog.selectFile(qs(r.fileName));
        const bool finished = waitFor(dialog, [] { return ui::headless().pendingFiles() > 0; });
        if (!finished) return ui::headless().show(r);
        // A default result stands for a cancel; only an accepted dialog with a selected file
        // clears cancelled.
        ui::FileDialogResult result;
        if (dialog.result() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            result.cancelled = false;
            result.fileName = ss(dialog.selectedFiles().front());
        }
        return result;
    }
};

class PrinterDialogs : public ui::PrinterDialogService {
  public:
    ui::PrinterDialogResult show(const ui::PrinterDialogRequest& r) override {
        if (ui::headless().pendingPrinters() > 0) return ui::headless().show(r);
        // The dialog edits this QPrinter, and the result is read back from it afterwards; a copy
        // count below 1 becomes 1.
        QPrinter printer;
        if (!r.printerName.empty()) printer.setPrinterName(qs(r.printerName));
        printer.setCopyCount(std::max(1, r.copies));
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setObjectName("printDialog");
        if (!r.title.empty()) dialog.setWindowTitle(qs(r.title));
        ui::PrinterDialogResult result;
        if (!waitFor(dialog, [] { return ui::headless().pendingPrinters() > 0; }))
            return ui::headless().show(r);  // a script answered meanwhile
        // The printer name and copies come from the printer the user chose, not from the request.
        if (dialog.result() == QDialog::Accepted) {
            result.cancelled = false;
            result.printerName = ss(printer.printerName());
            result.copies = printer.copyCount();
            // "Print to file" in the dialog: the document goes to that PDF file.
            if (printer.outputFormat() == QPrinter::PdfFormat)
                result.pdfPath = ss(printer.outputFileName());
        }
        return result;
    }
};

}  // namespace

void installQtServices() {
    ui::installMessageBoxService(std::make_shared<MessageBoxes>());
    ui::installFileDialogService(std::make_shared<FileDialogs>());
    ui::installPrinterDialogService(std::make_shared<PrinterDialogs>());
}

}  // namespace qtui
