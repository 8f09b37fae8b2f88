/*
 * Checks text::ApplyLanguage against the registry's machine hive. The fixture points QBX_HOME at a
 * fresh temporary folder, so the test reads and writes a registry of its own, and puts the
 * previous value back afterwards. The test shows that argument 0 fills the text tables while
 * argument 1 only reports the setting, that the user hive is ignored, and that an unrecognised
 * value empties the tables again.
 */
#include "text/apply_language.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/registry/registry.h"
#include "tests/support/temp_folder.h"
#include "text/texts.h"

namespace fs = std::filesystem;
using platform::Hive;
using text::Language;

namespace {

// A private platform home whose registry holds the language setting under test.
class ApplyLanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* old = std::getenv("QBX_HOME")) oldHome = old;
        ::setenv("QBX_HOME", home.c_str(), 1);
    }
    void TearDown() override {
        text::applyLanguage("");
        // An empty saved value is restored as unset, so a QBX_HOME that was set to an empty string
        // is not recreated.
        if (oldHome.empty())
            ::unsetenv("QBX_HOME");
        else
            ::setenv("QBX_HOME", oldHome.c_str(), 1);
    }
    static void setLanguage(const char* value) {
        platform::Registry::instance().setString(Hive::Machine, text::kPlugInKey, "Language",
                                                 value);
    }
    test_support::TempFolder folder{"text"};
    const fs::path home = folder.path();
    std::string oldHome;
};

TEST_F(ApplyLanguageTest, MainWindowFillsTablesFromTheMachineHiveValueOtherFormsOnlyReadIt) {
    EXPECT_EQ(text::ApplyLanguage(0), Language::None) << "value missing";
    EXPECT_EQ(text::MainTexts[2], "");

    setLanguage("german");
    EXPECT_EQ(text::ApplyLanguage(1), Language::German);
    EXPECT_EQ(text::MainTexts[2], "") << "only the main window fills the tables";
    EXPECT_EQ(text::ApplyLanguage(0), Language::German);
    EXPECT_EQ(text::MainTexts[2], "lese Parameter.....");

    // The same value in the user hive does not count.
    platform::Registry::instance().setString(Hive::User, text::kPlugInKey, "Language", "english");
    EXPECT_EQ(text::ApplyLanguage(0), Language::German);

    // The capital E is enough for the value to match neither language.
    setLanguage("English");  // read afresh: now neither language, and the tables are emptied
    EXPECT_EQ(text::ApplyLanguage(0), Language::None);
    EXPECT_EQ(text::MainTexts[2], "");
    EXPECT_EQ(text::LearnTexts[0], "");
}

}  // namespace
