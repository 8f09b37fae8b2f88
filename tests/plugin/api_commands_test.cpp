// SendCommand: command matching, the device look-up from the object path, and the errors the
// director gets.

#include <gtest/gtest.h>

#include "editor/forms.h"
#include "editor/fprogress.h"
#include "platform/netdb/netdb.h"
#include "platform/ui/screen.h"
#include "plugin/api/qbx_plugin_api.h"
#include "tests/plugin/plugin_fixture.h"

namespace plugin {
namespace {

using testing::errorOf;

// Sets the network name to "Demo" for every case; lookups still ignore the first path component,
// as the Elsewhere case shows.
class SendCommandTest : public testing::PlugInTest {
  protected:
    SendCommandTest() { api.setNetworkName("Demo"); }
    QBXPlugInAPI api;
};

// Commands 13 and 10000 with object type 7 open the device named by the path and record the
// command. CurrentDevice is cleared first, so the assertion proves that this call set it.
TEST_F(SendCommandTest, ConfigureAndCustomCommandOpenTheDeviceOfTheLastTwoComponents) {
    for (int32_t command : {13, 10000}) {
        session().CurrentDevice.reset();
        api.SendCommand(command, 7, "Demo/Floor 1/MBX 1");
        ASSERT_TRUE(session().CurrentDevice) << command;
        EXPECT_EQ(session().CurrentDevice->Name(), "MBX 1");
        EXPECT_EQ(state().CurrentCommand, command);
    }
    // Only the last two components count.
    api.SendCommand(13, 7, "Elsewhere/Floor 1/Dev:");
    EXPECT_EQ(session().CurrentDevice->Name(), "Dev:");
}

// A "letters:" prefix is stripped from each component before lookup ("X:MBX 1" becomes "MBX 1").
// "Dev:" has nothing after the colon, so it is kept whole as the device name.
TEST_F(SendCommandTest, PrefixesOfComponentsAreStrippedUnlessNothingFollows) {
    api.SendCommand(13, 7, "Demo/S:Floor 1/X:MBX 1");
    EXPECT_EQ(session().CurrentDevice->Name(), "MBX 1");
    api.SendCommand(13, 7, "Demo/Floor 1/Dev:");
    EXPECT_EQ(session().CurrentDevice->Name(), "Dev:");
}

// Object type 5 gives 20004 and command 14 gives 20003. The command check opens no device.
TEST_F(SendCommandTest, UnknownCommandsAndObjectTypes) {
    auto e = errorOf([&] { api.SendCommand(13, 5, "Demo/Floor 1/MBX 1"); });
    EXPECT_EQ(e.number, 20004);
    EXPECT_EQ(e.source, "Korvane_MBX-440");
    EXPECT_EQ(e.description, "Object type not supported for this command");

    e = errorOf([&] { api.SendCommand(14, 7, "Demo/Floor 1/MBX 1"); });
    EXPECT_EQ(e.number, 20003);
    EXPECT_EQ(e.description, "Command not supported");
    EXPECT_FALSE(session().CurrentDevice);
}

// Too few components, a leading or doubled slash, an unknown floor or device, and "X:Dev"
// (stripped to "Dev", which differs from "Dev:") all give 20005 and leave no device open.
TEST_F(SendCommandTest, PathsThatNameNoDeviceGiveObjectNotFound) {
    for (const char* path : {"MBX 1", "", "/Demo/Floor 1/MBX 1", "Demo/Floor 1//MBX 1",
                             "Demo/Floor 2/MBX 1", "Demo/Floor 1/MBX 2", "Demo/Floor 1/X:Dev"}) {
        auto e = errorOf([&] { api.SendCommand(13, 7, path); });
        EXPECT_EQ(e.number, 20005) << path;
        EXPECT_EQ(e.description, "Object not found") << path;
    }
    EXPECT_FALSE(session().CurrentDevice);
}

// After a command that returns and after one that throws, the progress form is unloaded and the
// mouse pointer is back to the default.
TEST_F(SendCommandTest, TheProgressWindowIsGoneAfterEveryCommand) {
    api.SendCommand(51, 0, "");
    EXPECT_FALSE(editor::progressForm().isLoaded());
    EXPECT_EQ(ui::screen().mousePointer(), ui::vbDefault);

    errorOf([&] { api.SendCommand(14, 7, "x"); });
    EXPECT_FALSE(editor::progressForm().isLoaded());
    EXPECT_EQ(ui::screen().mousePointer(), ui::vbDefault);
}

}  // namespace
}  // namespace plugin
