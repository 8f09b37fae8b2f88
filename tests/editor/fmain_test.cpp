// Loading the main window: caption, centring, the language, the value fields, and the splash
// and progress windows with their placement.

#include "editor/fmain.h"

#include <gtest/gtest.h>

#include "editor/forms.h"
#include "editor/fprogress.h"
#include "editor/fstartbild.h"
#include "editor/update_view.h"
#include "platform/netdb/config_property.h"
#include "platform/ui/headless.h"
#include "platform/ui/ui.h"
#include "tests/support/plugin_session.h"
#include "text/texts.h"

namespace editor {
namespace {

class MainWindowTest : public test_support::PlugInSession {};

TEST_F(MainWindowTest, LoadSetsCaptionCentresAndShowsSplashAndProgress) {
    setLanguage("english");
    auto& form = mainForm();
    EXPECT_FALSE(form.isLoaded());
    form.wcxOS();  // using the service control loads the window
    ASSERT_TRUE(form.isLoaded());
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(form.caption(), "Korvane Controls Ltd    ");
    const auto& screen = ui::screen();
    EXPECT_EQ(form.left(), (screen.width() - form.width()) / 2);
    EXPECT_EQ(form.top(), (screen.height() - form.height()) / 2);
    EXPECT_EQ(text::tableLanguage(), text::Language::English);
    EXPECT_EQ(text::PlugInTexts[3], "Initializing plug-in . . .");

    // 1920 x 1080 pixels: the splash centred, its top half a pixel lower than centred.
    auto& splash = splashForm();
    EXPECT_TRUE(splash.visible());
    EXPECT_EQ(splash.left(), (28800 - 6000) / 2);
    EXPECT_EQ(splash.top(), 6158);  // (16200 - 3900 + 15) / 2

    // The progress window places itself below the splash.
    auto& progress = progressForm();
    EXPECT_TRUE(progress.visible());
    EXPECT_EQ(progress.owner(), &form);
    EXPECT_EQ(progress.left(), 11961);  // (28800 - (4800 + 3900 / 50.1)) / 2
    EXPECT_EQ(progress.top(), 9423);    // (16200 - (900 - 3900 / 1.1)) / 2
    EXPECT_EQ(screen.mousePointer(), ui::vbHourglass);
}

TEST_F(MainWindowTest, ProgressWindowPlacesItselfOnEveryNewTextAndRestoresThePointer) {
    auto& progress = progressForm();
    progress.show();
    EXPECT_EQ(ui::screen().mousePointer(), ui::vbHourglass);
    progress.move(0, 0);
    progress.lblStatus.setCaption("reading State...");
    EXPECT_EQ(progress.left(), 11961);
    EXPECT_EQ(progress.top(), 9423);
    progress.unload();
    EXPECT_EQ(ui::screen().mousePointer(), ui::vbDefault);
}

TEST_F(MainWindowTest, UnloadingTheMainWindowUnloadsItsDependentWindowsOnly) {
    mainForm().load();
    ASSERT_TRUE(splashForm().isLoaded());
    // A window of a feature that declares it goes with the main window, and a window of another
    // owner (the device controls library's status window) that does not.
    ui::Form printMenu("fDruckmenue"), deviceStatus("frmStatus");
    int unloads = 0;
    auto unloadPrintMenu = [&] {
        ++unloads;
        printMenu.unload();
    };
    addDependentWindow("fDruckmenue", unloadPrintMenu);
    addDependentWindow("fDruckmenue", unloadPrintMenu);  // a second main window declares it again
    printMenu.show();
    deviceStatus.show();
    mainForm().unload();
    EXPECT_FALSE(splashForm().isLoaded());
    EXPECT_FALSE(progressForm().isLoaded());
    EXPECT_FALSE(printMenu.isLoaded());
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(deviceStatus.isLoaded());
    deviceStatus.unload();
    addDependentWindow("fDruckmenue", [] {});  // the test's window goes with the test
}

TEST_F(MainWindowTest, TablesFollowTheLanguageSetting) {
    setLanguage("german");
    mainForm().load();
    EXPECT_EQ(text::tableLanguage(), text::Language::German);
    EXPECT_EQ(text::PlugInTexts[3], "Initialisiere plug-in . . .");
    EXPECT_EQ(text::MainTexts[2], "lese Parameter.....");
}

TEST_F(MainWindowTest, ReferencesResolveOnTheDeviceBeingConfiguredAndHelpShowsInTheInfoBox) {
    setLanguage("english");
    auto device = addDevice("MBX 1");
    EXPECT_EQ(session().GetCpByTypeIndex("F:0/C:3:40"), nullptr) << "no device: not available";
    session().CurrentDevice = device;
    auto cp = session().GetCpByTypeIndex("F:9/C:0:49");
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->Reference(), "F:9/C:0:49");
    // A failing step asks with the window's box: the error's description and its number.
    EXPECT_EQ(session().GetCpByTypeIndex("X:0/C:3:40"), nullptr);
    const auto& box = ui::headless().boxes().back().request;
    EXPECT_EQ(box.title, "fMain GetCpByTypeIndex");
    EXPECT_EQ(box.text, "Invalid property reference \"X:0/C:3:40\": the kind is not F, N or C (" +
                            std::to_string(platform::errc::kInvalidValue) + ")");
    UpdateView(main(), session(), 0, false, "Nci", 0);
    EXPECT_NE(main().RTHinweis.text().find("UCPTspMinValue"), std::string::npos);
}

}  // namespace
}  // namespace editor
