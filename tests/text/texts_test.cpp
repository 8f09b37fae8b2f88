/*
 * Checks the five text tables against a literal list of entries. After `applyLanguage` with
 * "english" or "german", each listed entry must read exactly its literal and every other slot must
 * be empty; any other setting must empty all the tables. `Table` wraps each table as a name, an
 * indexed reader and a size, so the checks can loop over them alike. `filledIndices` collects the
 * non-empty slots of one table. The fixture resets the language to "" after each test, so a filled
 * state never carries into the next test.
 */
#include "text/texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/text/literal_texts.h"

namespace {

using text::applyLanguage;
using text::Language;

// Reads one entry of one of the five tables, and the size of that table.
struct Table {
    const char* name;
    // Reads the table entry at call time, so after `applyLanguage` runs it returns that language's
    // text and not a copy taken earlier.
    std::function<const std::string&(std::size_t)> at;
    std::size_t size;
};

// Built once on first call; each entry's `size` is read from its table at that moment.
const std::vector<Table>& tables() {
    static const std::vector<Table> all = {
        {"RegistrationTexts", [](std::size_t i) -> auto& {return text::RegistrationTexts[i];
}
, text::RegistrationTexts.size()
}  // namespace
, {"ButtonFunctionTexts", [](std::size_t i) -> auto& {return text::ButtonFunctionTexts[i];
}
, text::ButtonFunctionTexts.size()
}
, {"PlugInTexts", [](std::size_t i) -> auto& {return text::PlugInTexts[i];
}
, text::PlugInTexts.size()
}
, {"MainTexts", [](std::size_t i) -> auto& {return text::MainTexts[i];
}
, text::MainTexts.size()
}
, {"LearnTexts", [](std::size_t i) -> auto& {return text::LearnTexts[i];
}
, text::LearnTexts.size()
}
,
}
;
return all;
}

// Throws `std::logic_error` for a name that is not listed, so a misspelt name fails the test
// instead of returning nothing.
const Table& table(std::string_view name) {
    for (const auto& t : tables())
        if (t.name == name) return t;
    throw std::logic_error("no table");
}

// Returns the indices whose entry is not empty, for example {0, 2} when only slots 0 and 2 hold
// text.
std::set<std::size_t> filledIndices(const Table& t) {
    std::set<std::size_t> filled;
    for (std::size_t i = 0; i < t.size; ++i)
        if (!t.at(i).empty()) filled.insert(i);
    return filled;
}

class Texts : public ::testing::Test {
  protected:
    // Reapplies the empty setting, which the second test shows empties every table, so each test
    // starts from the same state.
    void TearDown() override { applyLanguage(""); }
};

TEST_F(Texts, EveryEntryReadsLiterallyInBothLanguagesAndTheRestAreEmpty) {
    std::map<std::string, std::size_t> listed;
    for (const auto& t : text_test::kLiteralTexts) ++listed[t.table];
    // The literal list holds 156 entries, split by table as shown; a missing or duplicated literal
    // changes these counts.
    EXPECT_EQ(listed, (std::map<std::string, std::size_t>{{"RegistrationTexts", 31},
                                                          {"ButtonFunctionTexts", 61},
                                                          {"PlugInTexts", 10},
                                                          {"MainTexts", 50},
                                                          {"LearnTexts", 4}}));
    for (Language language : {Language::English, Language::German}) {
        const bool german = language == Language::German;
        EXPECT_EQ(applyLanguage(german ? "german" : "english"), language);
        EXPECT_EQ(text::tableLanguage(), language);
        for (const auto& t : tables()) {
            std::set<std::size_t> expected;
            for (const auto& lit : text_test::kLiteralTexts) {
                if (lit.table != std::string_view(t.name)) continue;
                expected.insert(lit.index);
                // ASSERT stops the test before `t.at` reads past the end of the table.
                ASSERT_LT(lit.index, t.size) << t.name;
                EXPECT_EQ(t.at(lit.index), german ? lit.german : lit.english)
                    << t.name << "[" << lit.index << "] " << (german ? "german" : "english");
            }
            // Comparing the whole set proves both that the listed slots are filled and that no
            // unlisted slot holds text.
            EXPECT_EQ(filledIndices(t), expected) << t.name << (german ? " german" : " english");
        }
    }
    // The tables are larger than their literal counts: PlugInTexts 11 against 10, MainTexts 52
    // against 50 and ButtonFunctionTexts 98 against 61, so those extra slots stay empty in both
    // languages.
    EXPECT_EQ(table("PlugInTexts").size, 11u);
    EXPECT_EQ(table("MainTexts").size, 52u);
    EXPECT_EQ(table("ButtonFunctionTexts").size, 98u);
}

TEST_F(Texts, OnlyTheExactLowerCaseSettingsFillTheTablesAndAnyOtherEmptiesThem) {
    // A capital letter, a leading or trailing space, or an empty string each counts as an unknown
    // setting.
    for (const char* setting : {"English", "German", "GERMAN", " german", "english ", ""}) {
        applyLanguage("german");  // a filled state that the setting must clear
        EXPECT_EQ(applyLanguage(setting), Language::None) << setting;
        EXPECT_EQ(text::tableLanguage(), Language::None);
        for (const auto& t : tables()) EXPECT_TRUE(filledIndices(t).empty()) << t.name << setting;
    }
}

}  // namespace
