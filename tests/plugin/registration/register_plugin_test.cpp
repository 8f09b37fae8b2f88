// The command line's table, the plug-in's registry key and the version rule of registration.

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/automation/class_registry.h"
#include "platform/ui/headless.h"
#include "plugin/registration/command_line.h"
#include "plugin/registration/plugin_registry.h"
#include "plugin/registration/registration.h"
#include "tests/plugin/registration/registration_fixture.h"

namespace plugin {
namespace {

using testing::Values;

// Matching ignores case and outer blanks but compares the inner spacing exactly. Any deregmode of
// -1, 0 or 1 maps to Deregister. Everything not in the table, including mode 2 and a missing
// slash, opens the window.
TEST(CommandLineTest, EveryRowOfTheTableAndWhatFallsThrough) {
    using A = CommandLineAction;
    const std::pair<const char*, A> cases[] = {
        {"/regplugin", A::Register},
        {"/deregplugin", A::Deregister},
        {"/regplugin /german", A::RegisterGerman},
        {"/regplugin /english", A::RegisterEnglish},
        {"/deregplugin /deregmode:-1", A::Deregister},
        {"/deregplugin /deregmode:0", A::Deregister},
        {"/deregplugin /deregmode:1", A::Deregister},
        {"  /REGPLUGIN /ENGLISH  ", A::RegisterEnglish},
        {"/RegPlugIn /German", A::RegisterGerman},
        {"", A::OpenWindow},
        {"   ", A::OpenWindow},
        {"/help", A::OpenWindow},
        {"/regplugin  /english", A::OpenWindow},  // compared exactly: two blanks are no match
        {"/regplugin /french", A::OpenWindow},
        {"/deregplugin /deregmode:2", A::OpenWindow},
        {"regplugin", A::OpenWindow},
    };
    for (const auto& [line, action] : cases) EXPECT_EQ(ParseCommandLine(line), action) << line;
}

class RegisterPlugInTest : public testing::RegistrationTest {};

// The key is deleted and the language cleared before each row, so the Language value can only come
// from the action. The expected list is ordered: the unnamed default value holding the prog id,
// then ten named values, eleven in all.
TEST_F(RegisterPlugInTest, TheCommandLineWritesTheElevenValuesInOrderInEitherLanguage) {
    const std::pair<CommandLineAction, const char*> rows[] = {
        {CommandLineAction::RegisterEnglish, "english"},
        {CommandLineAction::RegisterGerman, "german"},
    };
    for (const auto& [action, language] : rows) {
        registry().deleteTree(platform::Hive::Machine, kPluginKey);
        state().RegistrationLanguage.clear();
        // Success is reported as status 0, the value the executable exits with.
        EXPECT_EQ(RunCommandLineAction(action), 0);
        const Values expected = {{"", "Korvane_MBX_440.QBXPlugInAPI"},
                                 {"Name", "Korvane_MBX-440"},
                                 {"Description", "Plug-in for MBX-440"},
                                 {"Scope", "2"},
                                 {"ManufacturerName", "Korvane Controls Ltd"},
                                 {"Version", "1.4"},
                                 {"WcxVersion", "3.0"},
                                 {"Prelaunch", "-1"},
                                 {"MultiObject", "-1"},
                                 {"SingleInstance", "-1"},
                                 {"Language", language}};
        EXPECT_EQ(keyValues(), expected) << language;
    }
    // The non-interactive registration shows nothing.
    EXPECT_TRUE(ui::headless().boxes().empty());

    // "/regplugin" alone keeps the language as it is: empty in a fresh process.
    state().RegistrationLanguage.clear();
    EXPECT_EQ(RunCommandLineAction(CommandLineAction::Register), 0);
    // The two-argument MachineSetting reads the value. An empty registration language is written
    // as an empty Language value.
    EXPECT_EQ(CRegistry().MachineSetting(kPluginKey, "Language"), "");
}

// Registration starts the program with "/regserver" and does not wait for it. The test therefore
// polls the class registry up to 200 times at 50 ms, about ten seconds. It then expects the
// entry's local server to be the canonical path of that executable.
TEST_F(RegisterPlugInTest, AStartedProgramRegistersTheAutomationServer) {
    automation::unregisterServer(kAutomationId);
    state().CommandLine = "/regplugin /english";
    EXPECT_EQ(RunCommandLineAction(CommandLineAction::RegisterEnglish), 0);
    // The program was started with "/regserver" and is not waited for.
    std::optional<automation::ClassEntry> entry;
    for (int i = 0; i < 200 && !entry; ++i) {
        entry = automation::lookupClass(kAutomationId);
        if (!entry) usleep(50000);
    }
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->localServer, std::filesystem::canonical(KORVANE_EXE).string());

    // A program that cannot be started stops the registration before any value is written.
    registry().deleteTree(platform::Hive::Machine, kPluginKey);
    // With a program that cannot be started, RegisterPlugIn returns false and the key stays empty.
    state().ProgramPath = (home.path() / "no-such-program").string();
    EXPECT_FALSE(RegisterPlugIn(true));
    EXPECT_TRUE(keyValues().empty());
    EXPECT_EQ(boxTexts().back(),
              "Plug-in Korvane_MBX_440.QBXPlugInAPIregistration as COM server failed");
}

// Versions are compared as (major, minor in hundredths) against the plug-in's 1.4, which is (1,
// 40). "1.10" is (1, 10) and "1.05" is (1, 5), so both are older and updated, and so is an equal
// 1.4. "1.5" is (1, 50), "1.41" is (1, 41) and "2.0" is (2, 0), so all three are kept and
// RegisterPlugIn returns false. Each case shows exactly one information box titled with the
// plug-in name.
TEST_F(RegisterPlugInTest, ANewerRegisteredVersionIsKeptAnOlderOrEqualOneIsUpdated) {
    const std::pair<const char*, bool> versions[] = {
        {"1.4", true},  {"1.10", true},  {"0.9", true},  {"1.05", true},
        {"1.5", false}, {"1.41", false}, {"2.0", false},
    };
    state().RegistrationLanguage = "english";
    for (const auto& [registered, updates] : versions) {
        registry().deleteTree(platform::Hive::Machine, kPluginKey);
        // A foreign prog id in the default value shows that the version decides the outcome even
        // when the key names another server.
        registry().setString(platform::Hive::Machine, kPluginKey, "", "Other.Id");
        registry().setString(platform::Hive::Machine, kPluginKey, "Version", registered);
        ui::headless().clear();
        EXPECT_EQ(RegisterPlugIn(true), updates) << registered;
        EXPECT_EQ(CRegistry().MachineSetting(kPluginKey, "Version"), updates ? "1.4" : registered);
        ASSERT_EQ(ui::headless().boxes().size(), 1u) << registered;
        const auto& box = ui::headless().boxes()[0].request;
        EXPECT_EQ(box.text, updates ? "Updated version of plug-in registered as "
                                      "Korvane_MBX_440.QBXPlugInAPI"
                                    : "A newer version of this plug-in is already registered");
        EXPECT_EQ(box.title, "Korvane_MBX-440");
        EXPECT_EQ(box.icon, ui::vbInformation);
    }
}

// The second registration finds an equal version, so it takes the update path and shows the update
// text, here in German. It writes the same eleven values again.
TEST_F(RegisterPlugInTest, RegisteringTwiceChangesNothingTheSecondTime) {
    state().RegistrationLanguage = "german";
    ASSERT_TRUE(RegisterPlugIn(true));
    const auto first = keyValues();
    ASSERT_TRUE(RegisterPlugIn(true));
    EXPECT_EQ(keyValues(), first);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                              "Plug-in wurde registriert als Korvane_MBX_440.QBXPlugInAPI",
                              "Die neuere Version des Plug-in wurde registriert als "
                              "Korvane_MBX_440.QBXPlugInAPI"}));
}

// The SQLite trigger makes every insert of "Scope" abort. The three-argument MachineSetting then
// returns false and keeps 0x80040201 as its error number.
TEST_F(RegisterPlugInTest, AValueTheRegistryRefusesIsSkippedAndTheRegistrationFails) {
    registry().deleteTree(platform::Hive::Machine, kPluginKey);
    refuseRegistryWrites("Scope");
    CRegistry reg;
    EXPECT_FALSE(reg.MachineSetting(kPluginKey, "Scope", "2"));
    EXPECT_EQ(reg.errorNumber(), static_cast<int32_t>(0x80040201u));

    // Registration carries on past the refused value and reports failure through status 1.
    EXPECT_EQ(RunCommandLineAction(CommandLineAction::RegisterEnglish), 1);
    const auto values = keyValues();
    ASSERT_EQ(values.size(), 10u);  // every value but "Scope"
    // "Scope" would sit at index 3, so with it missing the next value, "ManufacturerName", takes
    // that place.
    EXPECT_EQ(values[3].first, "ManufacturerName");
    EXPECT_EQ(values.back(), (std::pair<std::string, std::string>{"Language", "english"}));
}

// Nested subkeys A\B and C are removed along with the key, while the parent key survives. A second
// delete returns false because the key is gone.
TEST_F(RegisterPlugInTest, DeleteMachineKeyGoesDepthFirstAndReportsAMissingKey) {
    const std::string key = "SOFTWARE\\Fieldara\\WCX\\Plug-Ins\\Korvane_MBX-440";
    registry().setString(platform::Hive::Machine, key, "Name", "x");
    registry().setString(platform::Hive::Machine, key + "\\A\\B", "v", "1");
    registry().setString(platform::Hive::Machine, key + "\\C", "v", "2");
    CRegistry reg;
    EXPECT_TRUE(reg.DeleteMachineKey(key));
    EXPECT_FALSE(registry().keyExists(platform::Hive::Machine, key));
    EXPECT_TRUE(registry().keyExists(platform::Hive::Machine, "SOFTWARE\\Fieldara\\WCX\\Plug-Ins"));
    EXPECT_FALSE(reg.DeleteMachineKey(key));

    registry().setString(platform::Hive::User, "Control Panel\\International", "sDecimal", ".");
    // Werte reads the user hive, where the value exists. MachineSetting reads the machine hive,
    // where it does not, and gives "".
    EXPECT_EQ(reg.Werte("Control Panel\\International", "sDecimal"), ".");
    EXPECT_EQ(reg.MachineSetting("Control Panel\\International", "sDecimal"), "");
}

}  // namespace
}  // namespace plugin
