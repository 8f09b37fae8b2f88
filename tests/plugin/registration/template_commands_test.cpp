// Command 50: templates from the XIF files, the commands in the templates' lists, the default
// question, the resource folder; command 51 and RemoveCommand at every level.

#include "plugin/registration/template_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/fmain.h"
#include "editor/fprogress.h"
#include "platform/catalog/resource_catalog.h"
#include "platform/core/paths.h"
#include "platform/ui/headless.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/registration/resource_folder.h"
#include "tests/plugin/registration/registration_fixture.h"

namespace plugin {
namespace {

using testing::CommandLists;
using testing::errorOf;
namespace fs = std::filesystem;

// Entries are in the fixture's "name|automation id|code|type|default" form. kConfigure leaves the
// flag off, so tests append "default" or "-" to it.
constexpr const char* kConfigure = "Configure|Korvane_MBX_440.QBXPlugInAPI|13|7|";
constexpr const char* kCustom = "Korvane_MBX-440|Korvane_MBX_440.QBXPlugInAPI|10000|7|-";
constexpr const char* kQuestion = "Do you wish to make Configure the default action for ";

class TemplateCommandsTest : public testing::RegistrationTest {
  protected:
    // Every command sent by these tests works on the network "Demo".
    TemplateCommandsTest() { api.setNetworkName("Demo"); }

    // Command 50 reads the templates' XIF files from this folder under the platform folder.
    fs::path importFile(const std::string& relative) {
        return home.platformFolder() / "Import/Korvane/MBX-440" / relative;
    }
    // Keeps only the default-action questions out of all boxes shown.
    std::vector<std::string> questions() {
        std::vector<std::string> q;
        for (const auto& t : boxTexts())
            if (t.starts_with("Do you wish")) q.push_back(t);
        return q;
    }

    QBXPlugInAPI api;
};

// With Yes, both created templates get Configure (code 13, type 7) as their default and the
// plug-in's own entry with code 10000. The fixture's "mini" template is untouched. Only one
// question is asked, naming the first template.
TEST_F(TemplateCommandsTest, CommandFiftyCreatesTheTwoCreatableTemplatesAndRegistersBothCommands) {
    ui::headless().answer(ui::vbYes);
    api.SendCommand(50, 0, "");
    const CommandLists expected = {
        {"Korvane mbxn_9_1_02", {std::string(kConfigure) + "default", kCustom}},
        {"Korvane mbxn_9_1_02_QZ7000", {std::string(kConfigure) + "default", kCustom}},
        {"mini", {}},
    };
    EXPECT_EQ(commandLists("Demo"), expected);
    // Asked once for the two templates, never for the command 10000.
    EXPECT_EQ(questions(),
              (std::vector<std::string>{std::string(kQuestion) + "Korvane mbxn_9_1_02 devices?"}));
    auto entry = home.system("Demo")
                     ->TemplateLibrary()
                     .deviceTemplates()
                     .Item("9FFF3C4600860409")
                     ->CommandList()
                     .Item("Configure");
    EXPECT_EQ(entry->Version(), "1.4");
    EXPECT_EQ(entry->ManufacturerId(), "1048380");
    EXPECT_FALSE(editor::progressForm().isLoaded());

    // The second time finds every entry and adds none; the answer No clears the flag.
    ui::headless().answer(ui::vbNo);
    api.SendCommand(50, 0, "");
    auto again = commandLists("Demo");
    EXPECT_EQ(again["Korvane mbxn_9_1_02"],
              (std::vector<std::string>{std::string(kConfigure) + "-", kCustom}));
    EXPECT_EQ(again.size(), 3u);
}

// Variant 8 already has a template, "Korvane mbxn_9_1_01", holding a foreign Configure that is the
// default. The plug-in's entry becomes "Configure (1)" and takes the default, and the foreign
// entry loses it. An unrelated template already holds the base name, so the new one is named
// "(1)". With both names taken, UniqueTemplateName offers "(2)", while a free name comes back
// unchanged.
TEST_F(TemplateCommandsTest, AnExistingTemplateOfVariantEightIsUsedAndTakenNamesGetANumber) {
    home.addVariantDevice("Demo", "Floor 1", "Old", 8);
    auto templates = home.system("Demo")->TemplateLibrary().deviceTemplates();
    templates.Add("Korvane mbxn_9_1_02", 1);  // another template under the base name
    auto custom = templates.Item("9FFF3C4600860408")->CommandList();
    custom.Add("Configure", "Other.PlugIn", 7)->SetDefaultAction(true);

    api.SendCommand(50, 0, "");
    auto lists = commandLists("Demo");
    EXPECT_EQ(lists["Korvane mbxn_9_1_01"],
              (std::vector<std::string>{"Configure|Other.PlugIn|0|7|-",
                                        "Configure (1)|Korvane_MBX_440.QBXPlugInAPI|13|7|default",
                                        kCustom}));
    EXPECT_EQ(lists["Korvane mbxn_9_1_02 (1)"].size(), 2u);
    EXPECT_EQ(lists["Korvane mbxn_9_1_02"], std::vector<std::string>{});
    EXPECT_EQ(UniqueTemplateName("Korvane mbxn_9_1_02", templates), "Korvane mbxn_9_1_02 (2)");
    EXPECT_EQ(UniqueTemplateName("Fresh", templates), "Fresh");
}

TEST_F(TemplateCommandsTest, AMissingOrMalformedXifIsNamedAndTheOtherTemplateIsRegistered) {
    // Keeps only the boxes that report a template that could not be made.
    auto failureBoxes = [] {
        std::vector<std::string> texts;
        for (const auto& t : boxTexts())
            if (t.starts_with("Unable to find XIF file / create a template.\r\n"))
                texts.push_back(t);
        return texts;
    };
    // Missing: the other variant still gets its template and both commands.
    fs::remove(importFile("mbxn_9_1_02/mbxn_9_1_02.XIF"));
    // With one XIF file gone, only the QZ7000 template and "mini" exist. The single failure box
    // names the file and the system's "No such file" reason.
    api.SendCommand(50, 0, "");
    auto lists = commandLists("Demo");
    EXPECT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists["Korvane mbxn_9_1_02_QZ7000"].size(), 2u);
    auto shown = failureBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("mbxn_9_1_02.XIF\": No such file"), std::string::npos) << shown[0];

    // Malformed: nothing half made, the reason of the parser in the box.
    ui::headless().clear();
    platform::writeFileAtomically(importFile("mbxn_9_1_02/mbxn_9_1_02.XIF"),
                                  "xif 1\nprogram-id nonsense\n");
    // A malformed file leaves no partial template: the count stays at 2. The box names the file
    // and gives the parser's reason after a colon.
    api.SendCommand(50, 0, "");
    EXPECT_EQ(commandLists("Demo").size(), 2u);
    shown = failureBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("mbxn_9_1_02.XIF:"), std::string::npos) << shown[0];
}

// A remote client makes command 50 fail with error 20000. It shows the remote message and creates
// no template, leaving only "mini".
TEST_F(TemplateCommandsTest, ARemoteClientCreatesNoTemplateAndFails) {
    api.setRemote(true);
    auto e = errorOf([&] { api.SendCommand(50, 0, ""); });
    EXPECT_EQ(e.number, 20000);
    EXPECT_EQ(e.description, "Unable to register Supported Commands");
    EXPECT_EQ(boxTexts().back(), "\r\nRemote client cannot add a template.");
    EXPECT_EQ(commandLists("Demo"), (CommandLists{{"mini", {}}}));
}

// The check fails before command 50 and succeeds after it, and the result is kept in
// state().DeviceResourcesFound. Because of that, a catalogue broken later is not read again.
// Clearing the flag makes the next check read the catalogue and fail.
TEST_F(TemplateCommandsTest, TheResourceFolderIsAddedToTheCatalogueAndCheckedOnce) {
    EXPECT_FALSE(CheckDeviceResources());
    api.SendCommand(50, 0, "");
    EXPECT_TRUE(CheckDeviceResources());
    // Remembered: a catalogue that breaks later is not asked again.
    platform::writeFileAtomically(home.platformFolder() / "Types/catalog.json", "{ broken");
    EXPECT_TRUE(CheckDeviceResources());
    state().DeviceResourcesFound = false;
    EXPECT_FALSE(CheckDeviceResources());
}

TEST_F(TemplateCommandsTest, AnUnreadableCatalogueAsksAbortRetryIgnore) {
    platform::writeFileAtomically(home.platformFolder() / "Types/catalog.json", "{ broken");
    // Yes answers the default-action question, and Ignore answers the catalogue box, so the
    // command completes without throwing.
    ui::headless().answer(ui::vbYes);  // "Configure" becomes the default action
    ui::headless().answer(ui::vbIgnore);
    EXPECT_NO_THROW(api.SendCommand(50, 0, ""));
    const auto texts = boxTexts();
    EXPECT_EQ(texts.back(),
              "Unable to add the resources listed in the ResourceTable to the catalog");
    // Abort (the default button) fails the command.
    auto e = errorOf([&] { api.SendCommand(50, 0, ""); });
    EXPECT_EQ(e.number, 20000);

    // Without a platform folder the box has nothing to describe.
    registry().deleteValue(platform::Hive::Machine, "SOFTWARE\\Fieldara", "Fieldara Path");
    ui::headless().clear();
    EXPECT_FALSE(RegisterResourceFolder());
    ASSERT_EQ(ui::headless().boxes().size(), 1u);
    EXPECT_EQ(ui::headless().boxes()[0].request.text, "");
    EXPECT_EQ(ui::headless().boxes()[0].request.buttons, ui::vbAbortRetryIgnore);
}

// Command 51 removes both of the plug-in's entries from every template. A foreign entry added by
// hand survives.
TEST_F(TemplateCommandsTest, CommandFiftyOneRemovesOnlyThePlugInsEntries) {
    api.SendCommand(50, 0, "");
    auto templates = home.system("Demo")->TemplateLibrary().deviceTemplates();
    templates.Item("9FFF3C4600860409")->CommandList().Add("Other", "Other.PlugIn", 7);
    api.SendCommand(51, 0, "");
    const CommandLists expected = {
        {"Korvane mbxn_9_1_02", {"Other|Other.PlugIn|0|7|-"}},
        {"Korvane mbxn_9_1_02_QZ7000", {}},
        {"mini", {}},
    };
    EXPECT_EQ(commandLists("Demo"), expected);
}

// Levels 1 to 4 are the lists of the main form's OS, the network, the template and the template's
// "Sensor[0]" object. A foreign entry with the same code 13 stays at every level, so removal also
// matches the automation id. At level 3 the test adds no Configure and relies on the one from
// command 50. After removal that level still holds the plug-in's code-10000 entry.
TEST_F(TemplateCommandsTest, RemoveCommandWorksOnTheListOfEveryLevel) {
    api.SendCommand(50, 0, "");
    auto tmpl = home.system("Demo")->TemplateLibrary().deviceTemplates().Item("9FFF3C4600860409");
    const SupportedCommand row{13, 7, "Configure", "", 0, 0, "Sensor[0]"};
    std::vector<netdb::CommandList> lists = {
        editor::mainForm().wcxOS().CommandList(), home.system("Demo")->CommandList(),
        tmpl->CommandList(), tmpl->UnifexObjects().Item("Sensor[0]")->componentApps()};
    for (int level = 1; level <= 4; ++level) {
        // Levels start at 1, so level n uses lists[n - 1].
        auto& list = lists[static_cast<size_t>(level - 1)];
        if (level != 3)
            list.Add("Configure", "Korvane_MBX_440.QBXPlugInAPI", 7)->SetCommandCode(13);
        list.Add("Foreign", "Other.PlugIn", 7)->SetCommandCode(13);
        RemoveCommand(level, row, tmpl->Key(), "Sensor[0]");
        std::vector<std::string> left;
        for (auto& e : list.All()) left.push_back(e->Name());
        const std::vector<std::string> expected =
            level == 3 ? std::vector<std::string>{"Korvane_MBX-440", "Foreign"}
                       : std::vector<std::string>{"Foreign"};
        EXPECT_EQ(left, expected) << "level " << level;
    }
}

}  // namespace
}  // namespace plugin
