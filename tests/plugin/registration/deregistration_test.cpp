// Deregistration over all networks and the registration window.

#include <gtest/gtest.h>

#include "editor/fmain.h"
#include "editor/fprogress.h"
#include "platform/core/paths.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/registration/registration.h"
#include "tests/plugin/registration/registration_fixture.h"

namespace plugin {
namespace {

class DeregistrationTest : public testing::RegistrationTest {};

// The "before" snapshots are taken with no plug-in key, and the catalogue snapshot is taken after
// registration. The final comparisons therefore show that deregistration undoes the command lists
// and the key, but leaves the catalogue as registration left it.
TEST_F(DeregistrationTest, RemovalOverAllNetworksRestoresTheStateBeforeRegistration) {
    home.addVariantDevice("Second", "Hall", "MBX 2", 9);
    registry().deleteTree(platform::Hive::Machine, kPluginKey);
    const auto beforeDemo = commandLists("Demo");
    const auto beforeSecond = commandLists("Second");

    state().RegistrationLanguage = "english";
    ASSERT_TRUE(RegisterPlugIn(false));
    const std::string catalogue = platform::readFile(home.platformFolder() / "Types/catalog.json");
    {
        QBXPlugInAPI api;
        for (const char* network : {"Demo", "Second"}) {
            api.setNetworkName(network);
            // Command 50 adds the plug-in's templates and commands to the named network. The API
            // object goes out of scope before deregistration starts.
            api.SendCommand(50, 0, "");
        }
    }
    ASSERT_NE(commandLists("Second"), beforeSecond);
    // The recorded boxes are cleared, so the texts checked below come from deregistration alone.
    ui::headless().clear();

    // Templates no device uses are offered for removal (the default answer is Yes).
    EXPECT_TRUE(DeregisterPlugIn(1, true));
    EXPECT_EQ(commandLists("Demo"), beforeDemo);
    EXPECT_EQ(commandLists("Second"), beforeSecond);
    // Only the plug-in's own key is deleted; its parent Plug-Ins key stays.
    EXPECT_FALSE(registry().keyExists(platform::Hive::Machine, kPluginKey));
    EXPECT_TRUE(registry().keyExists(platform::Hive::Machine, "SOFTWARE\\Fieldara\\WCX\\Plug-Ins"));
    EXPECT_EQ(platform::readFile(home.platformFolder() / "Types/catalog.json"), catalogue);

    const auto texts = boxTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(),
              "The device template 'Korvane mbxn_9_1_02' is no longer referenced by any device in "
              "the current network. Do you want to remove the device template from the template "
              "library?");
    EXPECT_EQ(texts.back(), "Plug-in Korvane_MBX-440 deregistered");
    EXPECT_FALSE(editor::progressForm().isLoaded());
    EXPECT_FALSE(state().CurrentNetwork);

    // Once more: nothing left to remove, and the key is reported missing.
    EXPECT_FALSE(DeregisterPlugIn(1, true));
    EXPECT_EQ(boxTexts().back(),
              "Plug-in Korvane_MBX-440 does not exisit in the Windows registery");
}

// Mode -1 leaves the Demo command lists exactly as command 50 made them.
TEST_F(DeregistrationTest, ModeMinusOneKeepsTheNetworksAndAnswerNoKeepsTemplates) {
    {
        QBXPlugInAPI api;
        api.setNetworkName("Demo");
        api.SendCommand(50, 0, "");
    }
    const auto registered = commandLists("Demo");
    EXPECT_TRUE(DeregisterPlugIn(-1, true));
    EXPECT_EQ(commandLists("Demo"), registered);

    // Two No answers are queued for the template-removal questions. The template stays, but its
    // command list is now empty.
    ui::headless().answer(ui::vbNo);
    ui::headless().answer(ui::vbNo);
    DeregisterPlugIn(1, true);
    auto lists = commandLists("Demo");
    EXPECT_EQ(lists.count("Korvane mbxn_9_1_02"), 1u);
    EXPECT_EQ(lists["Korvane mbxn_9_1_02"], std::vector<std::string>{});
}

// Showing the window selects "Deutsch" at index 0, which sets the registration language to
// "german". Selecting index 1 switches it to "english" before Register is clicked. The Register
// click writes that language, shows one box, unloads the window and marks the process as ended.
TEST_F(DeregistrationTest, TheRegistrationWindowRegistersInTheChosenLanguageAndEndsTheRun) {
    auto& form = registerPlugInForm();
    form.show();
    EXPECT_EQ(form.caption(), "Korvane_MBX-440");
    EXPECT_EQ(form.Language.listCount(), 2);
    EXPECT_EQ(form.Language.list(0), "Deutsch");
    EXPECT_EQ(form.Language.list(1), "English");
    EXPECT_EQ(form.Language.listIndex(), 0);
    EXPECT_EQ(state().RegistrationLanguage, "german");
    form.Language.userSelect(1);
    EXPECT_EQ(state().RegistrationLanguage, "english");

    ui::click(form.bRegister);
    EXPECT_EQ(registry().getString(platform::Hive::Machine, kPluginKey, "Language"), "english");
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{"Plug-in registered as Korvane_MBX_440.QBXPlugInAPI"}));
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(state().processEnded);
}

TEST_F(DeregistrationTest, TheWindowsDeregisterAndExitButtonsEndTheRunToo) {
    auto& form = registerPlugInForm();
    form.show();
    ui::click(form.bDeregister);
    EXPECT_FALSE(registry().keyExists(platform::Hive::Machine, kPluginKey));
    EXPECT_EQ(boxTexts().back(), "Plug-in Korvane_MBX-440 deregistered");
    EXPECT_TRUE(state().processEnded);

    // The flag is reset and a fresh window is used, so the Exit button is shown to end the run on
    // its own.
    state().processEnded = false;
    auto& again = registerPlugInForm();
    again.show();
    ui::click(again.bExit);
    EXPECT_FALSE(again.isLoaded());
    EXPECT_TRUE(state().processEnded);
}

}  // namespace
}  // namespace plugin
