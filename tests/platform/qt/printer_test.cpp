// The Qt printer back end writing PDF files: one PDF page per page of the model, a full page
// continued on the next, and a long text cut where the next column begins.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/error.h"
#include "platform/print/print_back_end.h"
#include "platform/qt/qt_printer.h"
#include "tests/support/pdf_text.h"
#include "tests/support/qt_leak_suppressions.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::occurrences;

// The Qt printer is installed as the print back end for each test. The destructor installs none,
// so printing after the test is refused again.
class QtPrinterTest : public ::testing::Test {
  protected:
    QtPrinterTest() { qtui::installQtPrinter(); }
    ~QtPrinterTest() override { print::installBackEnd(nullptr); }
    // The document is printed to a PDF in the test's temp folder, and the path is returned so the
    // file can be inspected. The path is the third field of the brace-built target.
    std::string printed(const print::Document& d, const std::string& name) {
        const auto pdf = (dir / name).string();
        print::printDocument(d, {"", 1, pdf});
        return pdf;
    }
    const test_support::TempFolder dir{"qt_printer"};
};

// Two pages in the PDF, because the final newPage has nothing after it. pdfinfo must show the
// document title "Report".
TEST_F(QtPrinterTest, PagesOfTheModelArePagesOfThePdf) {
    print::PageWriter w("Report");
    w.printAt(10, "first page");
    w.newPage();
    w.setBold(true);
    w.printAt(10, "second page");
    w.newLine();
    w.newPage();  // nothing after it: no blank page
    const auto pdf = printed(w.document(), "pages.pdf");
    EXPECT_EQ(test_support::pdfPages(pdf), 2);
    const auto text = test_support::pdfText(pdf);
    EXPECT_NE(text.find("first page"), std::string::npos) << text;
    EXPECT_NE(text.find("second page"), std::string::npos);
    EXPECT_NE(test_support::commandOutput("pdfinfo '" + pdf + "'").find("Report"),
              std::string::npos);
}

// 150 lines do not fit one page. The last line appears exactly once, so the overflow is carried
// onto a later page, neither lost nor repeated.
TEST_F(QtPrinterTest, AFullPageContinuesOnTheNext) {
    print::PageWriter w;
    for (int i = 0; i < 150; ++i) {
        w.printAt(10, "line " + std::to_string(i));
        w.newLine();
    }
    const auto pdf = printed(w.document(), "long.pdf");
    EXPECT_GE(test_support::pdfPages(pdf), 2);
    const auto text = test_support::pdfText(pdf);
    EXPECT_EQ(occurrences(text, "line 149"), 1);
}

// The text at column 10 is cut where column 36 starts. Its start is present but the whole string
// is not, and "NEXT" still prints.
TEST_F(QtPrinterTest, ALongTextIsCutWhereTheNextColumnBegins) {
    print::PageWriter w;
    const std::string longText = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    w.printAt(10, longText);
    w.printAt(36, "NEXT");
    w.newLine();
    w.printAt(66, longText);  // the right margin cuts the last column
    w.newLine();
    const auto text = test_support::pdfText(printed(w.document(), "cut.pdf"));
    EXPECT_NE(text.find("ABCDEFGHIJKLMNOPQRS"), std::string::npos) << text;
    EXPECT_EQ(text.find(longText), std::string::npos) << text;
    EXPECT_NE(text.find("NEXT"), std::string::npos);
}

// The "missing" folder is never created, so writing fails. The error text must contain the full
// path.
TEST_F(QtPrinterTest, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    print::PageWriter w;
    w.printAt(1, "x");
    const auto pdf = (dir / "missing" / "x.pdf").string();
    try {
        print::printDocument(w.document(), {"", 1, pdf});
        ADD_FAILURE() << "printed";
    } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()).find(pdf), std::string::npos) << e.what();
    }
}

}  // namespace
