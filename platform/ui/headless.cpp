/*
 * Implements the headless dialog services. Each show() takes the front of its queue when one is
 * waiting, and otherwise falls back to a default: the box's default answer, or a
 * default-constructed dialog result. Every call, queued or not, appends a record of the request
 * and its outcome. The answer calls fill the queues first in, first out. whenShown queues steps
 * per form name, and runNextStep hands them out one per call. resetToolkit empties all of this,
 * then resets the service slots and the screen.
 */
#include "platform/ui/headless.h"

#include "platform/core/log.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

namespace ui {

Headless& headless() {
    // The function-local static is initialised on the first call only, so every caller shares one
    // instance.
    static auto* h = new Headless;  // never destroyed (see the form registry)
    return *h;
}

int Headless::show(const MessageBoxRequest& request) {
    // The record starts as the default answer with queued false. A queued answer replaces it only
    // when request.accepts() allows it.
    ShownMessageBox shown{request, request.defaultAnswer(), false};
    if (!answers_.empty()) {
        int a = answers_.front();
        // The answer is popped even when the box rejects it, so a mismatched answer cannot block
        // the boxes that follow.
        answers_.pop_front();
        if (request.accepts(a)) {
            shown.answer = a;
            shown.queued = true;
        } else {
            // The rejected answer is kept in the record and logged, and the default answer is
            // still returned.
            shown.rejected = a;
            platform::logLine("ui", "queued message box answer " + std::to_string(a) +
                                        " does not fit the box \"" + request.text +
                                        "\"; it takes its default button");
        }
    }
    boxes_.push_back(shown);
    return shown.answer;
}

FileDialogResult Headless::show(const FileDialogRequest& request) {
    ShownFileDialog shown{request, FileDialogResult{}, false};
    if (!files_.empty()) {
        shown.result = files_.front();
        shown.queued = true;
        files_.pop_front();
    }
    fileDialogs_.push_back(shown);
    return shown.result;
}

PrinterDialogResult Headless::show(const PrinterDialogRequest& request) {
    ShownPrinterDialog shown{request, PrinterDialogResult{}, false};
    if (!printers_.empty()) {
        shown.result = printers_.front();
        shown.queued = true;
        printers_.pop_front();
        // Only an answerPrint entry (not cancelled, with a PDF path) takes the printer name and
        // copies from the request. An answerPrinter entry keeps the name and copies it was queued
        // with.
        if (!shown.result.cancelled && !shown.result.pdfPath.empty()) {
            shown.result.printerName = request.printerName;
            shown.result.copies = request.copies;
        }
    }
    printerDialogs_.push_back(shown);
    return shown.result;
}

void Headless::answer(int answer) { answers_.push_back(answer); }
void Headless::answerFile(const std::string& path) { files_.push_back({false, path}); }
void Headless::cancelFile() { files_.push_back({true, {}}); }
void Headless::answerPrinter(const std::string& printer, int copies) {
    printers_.push_back({false, printer, copies, {}});
}
void Headless::answerPrint(const std::string& pdfPath) {
    printers_.push_back({false, {}, 1, pdfPath});
}
void Headless::cancelPrinter() { printers_.push_back({true, {}, 1, {}}); }

void Headless::whenShown(const std::string& formName, std::function<void(Form&)> step) {
    steps_[formName].push_back(std::move(step));
}

size_t Headless::pendingSteps(const std::string& formName) const {
    auto it = steps_.find(formName);
    return it == steps_.end() ? 0 : it->second.size();
}

// Steps are keyed by form name, so any live form of that name consumes them. The step is moved out
// and popped before it runs, so a step that queues further steps leaves the deque consistent.
bool Headless::runNextStep(Form& form) {
    auto it = steps_.find(form.name());
    if (it == steps_.end() || it->second.empty()) return false;
    auto step = std::move(it->second.front());
    it->second.pop_front();
    step(form);
    return true;
}

// Only queues, records and steps are cleared; the installed services are not touched here.
void Headless::clear() {
    answers_.clear();
    files_.clear();
    printers_.clear();
    boxes_.clear();
    fileDialogs_.clear();
    printerDialogs_.clear();
    steps_.clear();
}

void whenShown(const std::string& formName, std::function<void(Form&)> step) {
    headless().whenShown(formName, std::move(step));
}

void resetToolkit() {
    headless().clear();
    installMessageBoxService(nullptr);
    installFileDialogService(nullptr);
    installPrinterDialogService(nullptr);
    screen().reset();
}

}  // namespace ui
