// The page writer: runs keep the font they were printed with, empty lines keep the font's
// height, and a page break with nothing after it adds no blank page.

#include "platform/print/page_model.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "platform/print/print_back_end.h"

namespace print {
namespace {

TEST(PageWriter, RunsKeepTheirFontAndLinesTheirHeight) {
    PageWriter w("Doc");
    w.setFontSize(18);
    w.setBold(true);
    w.newLine();
    w.printAt(26, "Name");
    w.newLine();
    w.setFontSize(12);
    w.setBold(false);
    w.setUnderline(true);
    w.printAt(8, "a");
    w.printAt(28, "b");
    const Document d = w.document();  // an unfinished line counts
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(d.title, "Doc");
    const auto& lines = d.pages[0].lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].runs.empty());
    EXPECT_EQ(lines[0].font, (Font{18, true, false}));
    EXPECT_EQ(lines[1].runs, (std::vector<print::Run>{{26, "Name", {18, true, false}}}));
    EXPECT_EQ(lines[2].runs,
              (std::vector<print::Run>{{8, "a", {12, false, true}}, {28, "b", {12, false, true}}}));
}

TEST(PageWriter, APageBreakAtTheEndAddsNoBlankPage) {
    PageWriter w;
    EXPECT_TRUE(w.atPageStart());
    w.printAt(1, "x");
    EXPECT_FALSE(w.atPageStart());
    w.newPage();
    EXPECT_TRUE(w.atPageStart());
    EXPECT_EQ(w.document().pages.size(), 1u);
    w.newPage();  // a page with nothing on it is still a page when something follows
    w.newLine();
    EXPECT_EQ(w.document().pages.size(), 3u);
}

TEST(PrintBackEnd, PrintingWithoutABackEndIsRefused) {
    installBackEnd(nullptr);
    EXPECT_THROW(printDocument(Document{}, Target{}), platform::Error);
}

}  // namespace
}  // namespace print
