// The main window drawn by the Qt renderer at its designed size, every page in both languages:
// nothing sticks out of its frame, every caption and list entry fits, and the screenshots land
// in <build>/tests/editor/screenshots for people to look at.

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/forms.h"
#include "model/catalogue.h"
#include "platform/qt/qt_renderer.h"
#include "platform/ui/input.h"
#include "tests/support/plugin_session.h"
#include "tests/support/qt_leak_suppressions.h"

namespace editor {
namespace {

class MainWindowScreens : public test_support::PlugInSession,
                          public ::testing::WithParamInterface<const char*> {
  protected:
    MainWindowScreens() : PlugInSession(GetParam()) {
        static char arg0[] = "test_editor_qt";
        static char* argv[] = {arg0, nullptr};
        qtui::startQtRenderer(1, argv);
    }
    ~MainWindowScreens() override { qtui::stopQtRenderer(); }
};

TEST_P(MainWindowScreens, EveryPageFitsItsWindowInTheLanguage) {
    // A device is open, so that the tab selection's connection query has one to ask.
    model::fillCatalogueConstants(session().catalogue, "");
    session().CurrentDevice = addDevice("MBX 1");
    auto& form = main();
    splashForm();
    unloadProgressForm();
    unloadSplashForm();
    form.show();
    const auto shots = std::filesystem::path(QBX_TEST_BINARY_DIR) / "tests/editor/screenshots";
    for (int tab = 0; tab < kTabs; ++tab) {
        ui::selectTab(form.tabData, tab);
        // A channel page shows one of its two middle frames once a device type is chosen:
        // the temperature range on even channels, the button functions on odd ones.
        if (tab >= 2) ui::selectItem(form.cmb_display[72 + tab - 2], tab % 2 == 0 ? 0 : 7);
        const std::string name = "fMain-tab-" + std::to_string(tab) + "-" + GetParam();
        EXPECT_EQ(qtui::controlsOutsideTheirContainers("fMain"), std::vector<std::string>{})
            << name;
        EXPECT_EQ(qtui::controlsWithClippedText("fMain"), std::vector<std::string>{}) << name;
        // Each language draws into a folder of its own: both run at the same time under CTest.
        const auto drawn = shots / GetParam();
        const auto written = qtui::writeScreenshots(drawn.string());
        ASSERT_FALSE(written.empty());
        std::filesystem::rename(drawn / "fMain.png", shots / (name + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowScreens, ::testing::Values("english", "german"));

}  // namespace
}  // namespace editor
