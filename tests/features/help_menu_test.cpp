// The Help menu and the About window: the description and the readme in the user's language
// from the program's own folder, a log line when a document cannot be opened, and the About
// window's texts, links and cursor.

#include "features/help/help_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "features/help/fabout.h"
#include "model/variants.h"
#include "platform/shell/open_document.h"
#include "platform/ui/input.h"
#include "tests/support/plugin_session.h"

namespace features {
namespace {

namespace fs = std::filesystem;

class HelpMenuTest : public test_support::PlugInSession {
  protected:
    HelpMenuTest() {
        // Open requests are only recorded, not carried out, so the tests can compare them. The
        // list starts empty for each test.
        shell::setRecordOnly(true);
        shell::clearOpenRequests();
        resetAboutForm();
        main().show();
    }
    // The About form is reset again so that no shown form outlives the test.
    ~HelpMenuTest() override { resetAboutForm(); }

    // The documentation names as a device command in `language` chooses them.
    void chooseDocuments(const char* language) {
        model::selectDocumentationFiles(session().view.documentation, language);
    }
    ui::ListView& log() { return main().controlAs<ui::ListView>("lstLog"); }
    // List items are numbered from 1, so itemCount is the index of the last line.
    std::string lastLogLine() { return log().item(log().itemCount()).text; }
    // Documents are looked up in the program's own folder.
    fs::path beside(const std::string& file) { return shell::programFolder() / file; }
};

TEST_F(HelpMenuTest, DescriptionAndReadmeOpenInTheUsersLanguageFromTheProgramsFolder) {
    struct Case {
        const char* language;
        const char* description;
        const char* readme;
    };
    // Each language chooses its own description and readme names. The description opens maximised,
    // the readme with normal focus.
    for (const Case& c : {Case{"english", "Dokumentation/mbxn_9_1_02_eng.pdf", "readme_eng.txt"},
                          Case{"german", "Dokumentation/mbxn_9_1_02.pdf", "readme_ger.txt"}}) {
        shell::clearOpenRequests();
        chooseDocuments(c.language);
        ui::chooseMenu(main().mnuBeschreibung);
        ui::chooseMenu(main().mnuReadme);
        EXPECT_EQ(shell::openRequests(),
                  (std::vector<shell::OpenRequest>{
                      {beside(c.description).string(), shell::vbMaximizedFocus},
                      {beside(c.readme).string(), shell::vbNormalFocus}}))
            << c.language;
    }
#ifdef QBX_HAVE_DOCUMENTS
    // Checked only where the real documents are present.
    EXPECT_GT(fs::file_size(beside("Dokumentation/mbxn_9_1_02.pdf")), 2000u);
    EXPECT_TRUE(fs::exists(beside("H_Point.cur")));
#endif
}

TEST_F(HelpMenuTest, ADocumentThatCannotBeOpenedGivesOnlyALogLine) {
    const std::string failed = "Error: loading Description        (mnuBeschreibung_Click(fMain))";
    // Before a device command chose the names there is nothing to open.
    ui::chooseMenu(main().mnuBeschreibung);
    // No documentation name has been chosen yet, so the description fails and adds this line.
    EXPECT_EQ(lastLogLine(), failed);
    session().view.documentation.ReadmeFile = "\\readme_none.txt";
    ui::chooseMenu(main().mnuReadme);
    // One line per failed menu, the readme's with the same text as the description's. There are no
    // open requests and no message boxes.
    EXPECT_EQ(log().itemCount(), 2);
    EXPECT_EQ(lastLogLine(), failed);
    EXPECT_TRUE(shell::openRequests().empty());
    EXPECT_TRUE(ui::headless().boxes().empty());
}

TEST_F(HelpMenuTest, AboutShowsItsTextsInTheLanguageAndOpensItsLinks) {
    for (const char* language : {"english", "german"}) {
        setLanguage(language);
        // The form is reset for each language so that its captions are built again in that
        // language.
        resetAboutForm();
        ui::chooseMenu(main().mnuAbout);
        auto& about = aboutForm();
        ASSERT_TRUE(about.visible());
        EXPECT_EQ(about.owner(), &main());
        EXPECT_FALSE(about.isModal());
        const bool english = std::string(language) == "english";
        EXPECT_EQ(about.lblVersion.caption(),
                  english ? "Korvane_MBX-440: Version 1.0 for QBX/WCX for Windows®"
                          : "Korvane_MBX-440: Version 1.0 für QBX/WCX für Windows®");
        EXPECT_TRUE(about.lbl_Software_Hinweis.caption().starts_with(
            english ? "Korvane Controls Ltd does not" : "Für Schäden die"))
            << about.lbl_Software_Hinweis.caption();
        about.unload();
    }
    auto& about = aboutForm();
    about.show();
    shell::clearOpenRequests();
    ui::click(about.lblemail);
    ui::click(about.lblHyperlink);
    EXPECT_EQ(shell::openRequests(),
              (std::vector<shell::OpenRequest>{
                  {"mailto:info@korvane-controls.example", shell::vbMaximizedFocus},
                  {"https://www.korvane-controls.example", shell::vbMaximizedFocus}}));
    // The e-mail label starts with the default pointer.
    EXPECT_EQ(about.lblemail.mousePointer(), ui::vbDefault);
    ui::mouseMove(about.lblemail, 30, 30, 0);
    // Moving the mouse over the label switches it to the custom cursor loaded from H_Point.cur
    // beside the program.
    EXPECT_EQ(about.lblemail.mousePointer(), ui::vbCustom);
    EXPECT_EQ(about.lblemail.mouseIcon(), beside("H_Point.cur").string());
}

}  // namespace
}  // namespace features
