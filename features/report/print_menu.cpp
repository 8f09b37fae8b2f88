/*
 * Runs the Print menu command: the modal print menu updates the session's print choice, the
 * printer dialog gives the printer, the copy count and a PDF path, and composeReport builds the
 * pages that print::printDocument sends to that target. The report takes the catalogue's values,
 * the texts of the element fields and a header read from the opened device at that moment.
 */
#include "features/report/print_menu.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "editor/behaviour.h"
#include "features/report/fdruckmenue.h"
#include "features/report/report.h"
#include "platform/core/log.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/network.h"
#include "platform/print/print_back_end.h"
#include "platform/ui/common_dialog.h"
#include "text/texts.h"

namespace features {
namespace {

// The date in the form of the report's language, and the time.
std::pair<std::string, std::string> now() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    // POSIX localtime_r fills tm without a shared static buffer.
    localtime_r(&t, &tm);
    char date[16], time[16];
    const bool german = text::tableLanguage() == text::Language::German;
    // German puts the day first with dots, any other language the month first with slashes; both
    // fit the 16-byte buffers.
    std::strftime(date, sizeof date, german ? "%d.%m.%Y" : "%m/%d/%Y", &tm);
    std::strftime(time, sizeof time, "%H:%M:%S", &tm);
    return {date, time};
}

ReportHeader headerOf(const netdb::AppDevice& device) {
    ReportHeader h;
    h.deviceName = device.Name();
    h.nodeId = device.NodeId();
    h.programId = device.ProgramId();
    // Item(1) is taken as the device's first subsystem.
    h.subsystem = device.Subsystems().Item(1)->Name();
    std::tie(h.date, h.time) = now();
    return h;
}

}  // namespace

void PrintMenu::connect(editor::fMain& form, editor::Session& session) {
    auto& b = editor::attachBehaviour<PrintMenu>(form, session);
    form.mnuDrucken.onClick = [&b] { b.mnuDrucken_Click(); };
}

void PrintMenu::mnuDrucken_Click() {
    auto& menu = printMenuForm();
    // The menu writes straight into the session's print choice, so the ticks stay for the next
    // print.
    menu.choice = &session_.view.print;
    menu.show(ui::vbModal);

    // Closing the menu without its button still goes on to this dialog with the earlier choice.
    auto& dialog = form_.CommonDialog1;
    print::Target target;
    try {
        dialog.setDialogTitle(text::MainTexts[text::main::kPrint]);
        dialog.setCancelError(true);
        dialog.showPrinter();
        target = {dialog.printerName(), dialog.copies(), dialog.pdfPath()};
    } catch (const std::exception& e) {
        ui::passOverCancel("PrintMenu::mnuDrucken_Click", e);
        return;
    }
    try {
        // Checked only after the printer was chosen; the error ends in the log line below.
        if (!session_.CurrentDevice)
            throw platform::Error(platform::errc::kState, "mbx_features", "No device is open");
        std::array<std::string, model::kChannelCount> elements;
        // The printed button functions are the texts in the element fields, not values read from
        // the device.
        for (int j = 0; j < model::kChannelCount; ++j) elements[j] = form_.txtNcielement[j].text();
        print::printDocument(composeReport(session_.catalogue, elements,
                                           headerOf(*session_.CurrentDevice), session_.view.print),
                             target);
    } catch (const std::exception& e) {
        // Every failure goes only to the program's log, with no message to the user.
        platform::logLine("mbx_features", std::string("The report was not printed: ") + e.what());
    }
}

}  // namespace features
