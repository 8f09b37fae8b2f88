// The report's pages for every choice of sections: the header on every page, the property rows
// over three pages with row 10 as nine element lines, each variable section on a page of its own
// after the properties, and nothing but the header when no section is chosen.

#include "features/report/report.h"

#include <gtest/gtest.h>

#include "model/catalogue.h"
#include "text/texts.h"

namespace features {
namespace {

// A line as "column:text" of its runs, "|" between them ("" for an empty line).
std::string show(const print::Line& line) {
    std::string out;
    // Each run is shown as column:text, with "|" between runs; a line without runs shows as "".
    for (const auto& r : line.runs)
        out += (out.empty() ? "" : "|") + std::to_string(r.column) + ":" + r.text;
    return out;
}

// The fixture gives every value its own row name, so each printed row identifies itself; property
// row 34, for example, reads "cp34".
class ReportTest : public ::testing::Test {
  protected:
    ReportTest() {
        text::applyLanguage("english");
        model::fillCatalogueConstants(catalogue, "");
        for (int r = 0; r < catalogue.CpCount; ++r)
            catalogue.CpTable[r].CpValue = "cp" + std::to_string(r);
        for (int n = 0; n < catalogue.NviCount; ++n)
            catalogue.NviTable[n].NviValue = "nvi" + std::to_string(n);
        for (int n = 0; n < catalogue.NvoCount; ++n)
            catalogue.NvoTable[n].NvoValue = "nvo" + std::to_string(n);
        for (int j = 0; j < 9; ++j) elements[j] = "element" + std::to_string(j);
    }
    ~ReportTest() override { text::applyLanguage(""); }

    // The first ten lines of every page must be this header. The fonts of the title, the first id
    // line and the column heading are checked too. ASSERT_GE here leaves only this helper, not the
    // calling test.
    static void expectHeader(const print::Page& page, size_t p) {
        ASSERT_GE(page.lines.size(), 10u) << "page " << p;
        const std::vector<std::string> header{
            "",
            "26:Office 0.01",
            "",
            "8:KernixID:|24:000123456789|55:Date:|65:12/13/2026|79:10:15:00",
            "8:ProgID:|24:9FFF3C4600860409",
            "8:Subsystem|24:Ground floor",
            "",
            "",
            "8:Object|28:Variable|51:Value",
            "",
        };
        for (size_t i = 0; i < header.size(); ++i)
            EXPECT_EQ(show(page.lines[i]), header[i]) << "page " << p << ", line " << i;
        EXPECT_EQ(page.lines[1].runs[0].font, (print::Font{18, true, false}));
        EXPECT_EQ(page.lines[3].runs[0].font, (print::Font{12, false, false}));
        EXPECT_EQ(page.lines[8].runs[0].font, (print::Font{12, true, true}));
    }

    model::Catalogue catalogue;
    std::array<std::string, 9> elements;
    const ReportHeader header{"Office 0.01",  "000123456789", "9FFF3C4600860409",
                              "Ground floor", "12/13/2026",   "10:15:00"};
};

TEST_F(ReportTest, EveryChoiceOfSectionsGivesItsPagesEachWithTheHeader) {
    // Bit 0 chooses the inputs, bit 1 the outputs and bit 2 the properties, so the eight values
    // cover every combination; flags 5, for example, chooses inputs and properties.
    for (int flags = 0; flags < 8; ++flags) {
        const model::PrintChoice choice{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
        SCOPED_TRACE("nvi " + std::to_string(choice.PrintNvi) + ", nvo " +
                     std::to_string(choice.PrintNvo) + ", cp " + std::to_string(choice.PrintCp));
        const auto doc = composeReport(catalogue, elements, header, choice);
        EXPECT_EQ(doc.title, "Office 0.01");
        // What each page holds after its header, as section titles and first and last rows.
        std::vector<std::vector<std::string>> expected;
        const std::string cpTitle = "30:Configuration Parameters";
        auto cpRow = [&](int r) {
            return "10:" + catalogue.CpTable[r].CpOwner + "|36:" + catalogue.CpTable[r].CpName +
                   "|66:cp" + std::to_string(r);
        };
        // The properties always fill three pages, with rows 0 to 34, 35 to 75 and 76 to 97.
        if (choice.PrintCp) {
            expected.push_back({cpTitle, cpRow(0), cpRow(34)});
            expected.push_back({cpTitle, cpRow(35), cpRow(75)});
            expected.push_back({cpTitle, cpRow(76), cpRow(97)});
        }
        // The inputs take the first variable page, and the outputs take it only when the inputs
        // are not chosen. With both chosen, the outputs get a second page (flags 3 gives two
        // pages). With no section at all, one empty entry stands for a page holding only the
        // header.
        std::vector<std::string> shared;  // the variables may share the first page
        if (choice.PrintNvi) shared = {"", "30:nvi's", ""};
        if (choice.PrintNvo && !choice.PrintNvi) shared = {"", "30:nvo's", ""};
        if (!shared.empty() || expected.empty()) expected.push_back(shared);
        if (choice.PrintNvi && choice.PrintNvo) expected.push_back({"", "30:nvo's", ""});
        ASSERT_EQ(doc.pages.size(), std::max<size_t>(1, expected.size()));
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            const auto& page = doc.pages[p];
            expectHeader(page, p);
            const auto& what = expected[p];
            if (what.empty()) {
                EXPECT_EQ(page.lines.size(), 10u) << "only the header";
                continue;
            }
            if (what[0] == cpTitle) {
                EXPECT_EQ(show(page.lines[10]), cpTitle);
                EXPECT_EQ(page.lines[10].runs[0].font, (print::Font{12, true, true}));
                EXPECT_EQ(show(page.lines[11]), "");
                EXPECT_EQ(show(page.lines[12]), what[1]);
                EXPECT_EQ(page.lines[12].runs[0].font, (print::Font{10, false, false}));
                EXPECT_EQ(show(page.lines.back()), what[2]);
            } else {
                for (size_t i = 0; i < 3; ++i) EXPECT_EQ(show(page.lines[10 + i]), what[i]);
                EXPECT_EQ(page.lines[11].runs[0].font, (print::Font{12, true, true}));
                const bool nvi = what[1] == "30:nvi's";
                const int rows = nvi ? catalogue.NviCount : catalogue.NvoCount;
                EXPECT_EQ(page.lines.size(), 13u + rows);
                const auto& last =
                    nvi ? catalogue.NviTable[rows - 1] : catalogue.NvoTable[rows - 1];
                EXPECT_EQ(show(page.lines.back()),
                          "10:" + (nvi ? last.NviOwner : last.NvoOwner) +
                              "|36:" + (nvi ? last.NviName : last.NvoName) +
                              "|66:" + (nvi ? "nvi" : "nvo") + std::to_string(rows - 1));
            }
        }
    }
}

TEST_F(ReportTest, Row10PrintsOneLinePerButtonElementInsteadOfItsValue) {
    const auto doc = composeReport(catalogue, elements, header, {false, false, true});
    const auto& lines = doc.pages[0].lines;
    // Header (10 lines), the title and an empty line, rows 0 to 9, then the nine elements, then
    // row 11.
    ASSERT_GT(lines.size(), 32u);
    const auto& row10 = catalogue.CpTable[10];
    for (int j = 0; j < 9; ++j)
        EXPECT_EQ(show(lines[22 + j]), "10:" + row10.CpOwner + "|36:" + row10.CpName +
                                           "|66:element" + std::to_string(j));
    // Only the value column at the end is compared, which for row 11 is "cp11".
    EXPECT_EQ(show(lines[31]).substr(show(lines[31]).size() - 4), "cp11");
    // The page holds 12 lead lines, 10 rows, 9 elements and rows 11 to 34, so 55 lines. This
    // matches the first property page ending at row 34.
    EXPECT_EQ(lines.size(), 12u + 10 + 9 + 24);  // rows 11 to 34 after the elements
}

}  // namespace
}  // namespace features
