// The Print menu: the print menu's choice, the printer dialog's answer and the report of the
// opened device drawn by Qt into a PDF (headless, on Qt's offscreen platform).

#include "features/report/print_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "features/report/fdruckmenue.h"
#include "platform/print/print_back_end.h"
#include "platform/qt/qt_printer.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/registration/resource_folder.h"
#include "tests/support/pdf_text.h"
#include "tests/support/plugin_session.h"
#include "tests/support/qt_leak_suppressions.h"
#include "tests/support/temp_folder.h"

namespace features {
namespace {

namespace fs = std::filesystem;
using test_support::occurrences;

class PrintMenuTest : public test_support::PlugInSession {
  protected:
    PrintMenuTest() {
        plugin::AddUserTypesToCatalogue();
        addDevice("Office");
        director = std::make_unique<plugin::QBXPlugInAPI>();
        director->setNetworkName("Demo");  // the simulator runs on the opened service
        startSimulator();
        qtui::installQtPrinter();
        resetPrintMenuForm();
        openDevice("Office");
        main().show();
    }
    ~PrintMenuTest() override {
        print::installBackEnd(nullptr);
        resetPrintMenuForm();
    }

    // The print menu's ticks and its button, when it is shown.
    void tick(bool nvi, bool nvo, bool cp) {
        ui::whenShown("fDruckmenue", [=](ui::Form& form) {
            auto& menu = static_cast<fDruckmenue&>(form);
            if (nvi) ui::click(menu.chknvi);
            if (nvo) ui::click(menu.chknvo);
            if (cp) ui::click(menu.chknci);
            ui::click(menu.cmdDruck);
        });
    }
    void closeMenu() {
        ui::whenShown("fDruckmenue", [](ui::Form& form) { ui::closeForm(form); });
    }
    void printTo(const fs::path& pdf) {
        ui::headless().answerPrint(pdf.string());
        ui::chooseMenu(main().mnuDrucken);
    }

    test_support::TempFolder folder{"print"};
    fs::path dir = folder.path();
};

TEST_F(PrintMenuTest, AllThreeSectionsGoToAPdfOfFivePagesEachWithTheHeader) {
    tick(true, true, true);
    const fs::path pdf = dir / "all.pdf";
    printTo(pdf);
    const auto& choice = session().view.print;
    EXPECT_TRUE(choice.PrintNvi && choice.PrintNvo && choice.PrintCp);
    EXPECT_EQ(ui::headless().printerDialogs().back().request.title, "Print");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(test_support::pdfPages(pdf.string()), 5);
    const std::string text = test_support::pdfText(pdf.string());
    EXPECT_EQ(occurrences(text, "KernixID:"), 5);
    EXPECT_EQ(occurrences(text, "Configuration Parameters"), 3);
    EXPECT_EQ(occurrences(text, "nvi's"), 1);
    EXPECT_EQ(occurrences(text, "nvo's"), 1);
    EXPECT_EQ(occurrences(text, "UCPTdiConfig"), 9);
    EXPECT_NE(text.find("Floor 1"), std::string::npos);
    EXPECT_NE(text.find(session().CurrentDevice->NodeId()), std::string::npos);
    for (const char* name : {"UCPTspMinValue", "SCPTdriveTime", "nvoHVACTemp_1"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST_F(PrintMenuTest, ClosingTheMenuKeepsTheChoiceAndCancellingPrintsNothing) {
    tick(true, false, false);
    ui::headless().cancelPrinter();
    ui::chooseMenu(main().mnuDrucken);
    EXPECT_TRUE(session().view.print.PrintNvi);
    EXPECT_TRUE(ui::headless().boxes().empty());
    EXPECT_TRUE(fs::is_empty(dir));

    // Closed with its window button, the menu leaves the choice: the inputs on the first page.
    closeMenu();
    const fs::path pdf = dir / "nvi.pdf";
    printTo(pdf);
    EXPECT_EQ(test_support::pdfPages(pdf.string()), 1);
    const std::string text = test_support::pdfText(pdf.string());
    EXPECT_EQ(occurrences(text, "nvi's"), 1);
    EXPECT_EQ(occurrences(text, "Configuration Parameters"), 0);

    // A file that cannot be written ends the report without a message.
    closeMenu();
    printTo(dir / "missing" / "x.pdf");
    EXPECT_TRUE(ui::headless().boxes().empty());
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

}  // namespace
}  // namespace features
