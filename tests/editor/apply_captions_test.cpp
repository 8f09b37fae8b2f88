// Captions reach their controls, the other windows of a selector get theirs, and every caption
// entry of a built window finds its control.

#include "editor/apply_captions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "editor/fmain.h"
#include "platform/ui/ui.h"
#include "tests/support/fresh_toolkit.h"
#include "text/apply_language.h"

namespace editor {
namespace {

class ApplyCaptionsTest : public ::testing::Test {
  protected:
    void SetUp() override { test_support::freshToolkit(); }
};

TEST_F(ApplyCaptionsTest, AMissingControlIsNamedAndTheOthersAreCaptioned) {
    ui::Form menu("fDruckmenue");
    ui::CommandButton cmdDruck(&menu, "cmdDruck");
    EXPECT_EQ(missingCaptionTargets(menu, 3), std::vector<std::string>{"lblDruckauswahl"});
    applyCaptions(menu, 3, text::Language::English);
    EXPECT_EQ(cmdDruck.caption(), "Printmenu");
    EXPECT_EQ(menu.caption(), "Print properties");

    ui::Label lblDruckauswahl(&menu, "lblDruckauswahl");
    EXPECT_TRUE(missingCaptionTargets(menu, 3).empty());
}

TEST_F(ApplyCaptionsTest, TheMainWindowsSelectorAlsoCaptionsTheTransferWindow) {
    ui::Form status("fStatus");
    status.setCaption("Status");
    ui::Form main("fMain");
    applyCaptions(main, text::kMainWindowSelector, text::Language::English);
    EXPECT_EQ(status.caption(), "State");
    applyCaptions(status, text::kMainWindowSelector, text::Language::English);
    EXPECT_EQ(status.caption(), "State") << "the window applies its own on load";
}

// Every window of the caption table that is built: each entry finds its target. A window is
// added here in the change that builds it (fMain with its complete window, fStatus with the
// transfer), one line each.
struct BuiltWindow {
    const char* name;
    int selector;
    std::function<std::unique_ptr<ui::Form>()> make;
};
const std::vector<BuiltWindow> kBuiltWindows = {
    {"fMain", text::kMainWindowSelector, [] { return std::make_unique<fMain>(); }},
    // {"fStatus", text::kMainWindowSelector, [] { return std::make_unique<fStatus>(); }},
};

TEST_F(ApplyCaptionsTest, EveryCaptionOfABuiltWindowFindsItsControl) {
    for (const auto& w : kBuiltWindows) {
        auto form = w.make();
        form->load();
        EXPECT_EQ(missingCaptionTargets(*form, w.selector), std::vector<std::string>{}) << w.name;
    }
}

}  // namespace
}  // namespace editor
