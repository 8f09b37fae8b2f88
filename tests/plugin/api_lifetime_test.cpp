// Objects of several directors share one process; the last one released with the main window
// hidden ends the run.

#include <gtest/gtest.h>

#include <memory>

#include "editor/fmain.h"
#include "editor/forms.h"
#include "platform/core/event_loop.h"
#include "platform/netdb/netdb.h"
#include "platform/ui/input.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/shutdown/end_plugin.h"
#include "tests/plugin/plugin_fixture.h"

namespace plugin {
namespace {

class LifetimeTest : public testing::PlugInTest {};

// Two objects share one process: the first one created loads the main window and fills the command
// list. Setting the network name through one object is seen through the other, while the interface
// name stays per object.
TEST_F(LifetimeTest, ObjectsShareTheProcessAndCountThemselves) {
    auto first = std::make_unique<QBXPlugInAPI>();
    EXPECT_TRUE(editor::mainForm().isLoaded());
    // The first entry of the command list is "Configure".
    EXPECT_EQ(state().SupportedCommands[0].Name, "Configure");
    auto second = std::make_unique<QBXPlugInAPI>();
    EXPECT_EQ(state().InstanceCount, 2);

    first->setNetworkName("Demo");
    EXPECT_EQ(second->networkName(), "Demo");
    // The interface name is the object's own.
    first->setNetworkInterfaceName("Local");
    EXPECT_EQ(second->NetworkInterfaceName(), "");

    // Releasing one of two objects only lowers the count. The process, the window and the open
    // network all stay.
    first.reset();
    EXPECT_EQ(state().InstanceCount, 1);
    EXPECT_FALSE(state().processEnded);
    EXPECT_TRUE(editor::mainForm().isLoaded());
    EXPECT_TRUE(state().NetworkOpen);
}

// endProcess is replaced with a counter, so the end of the run is seen without ending the test
// process.
TEST_F(LifetimeTest, TheLastReleaseWithTheWindowHiddenEndsTheRun) {
    int ended = 0;
    state().endProcess = [&] { ++ended; };
    auto api = std::make_unique<QBXPlugInAPI>();
    api->setNetworkName("Demo");
    // Sends a command for a device path, so the release below has a device, a system, a network
    // and a server to close.
    api->SendCommand(13, 7, "Demo/Floor 1/MBX 1");
    // Copies of the shared pointers are kept so that IsOpen can still be checked after the state's
    // own pointers are cleared.
    auto system = state().CurrentSystem;
    auto network = state().CurrentNetwork;
    auto server = state().Server;

    // This is the last release, and the window was never shown. endProcess must run exactly once,
    // and every object it held must be closed and unloaded.
    api.reset();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(state().processEnded);
    EXPECT_FALSE(session().CurrentDevice);
    EXPECT_FALSE(state().CurrentSystem);
    EXPECT_FALSE(state().CurrentNetwork);
    EXPECT_FALSE(state().ServerOpen);
    EXPECT_FALSE(state().NetworkOpen);
    EXPECT_FALSE(system->IsOpen());
    EXPECT_FALSE(network->IsOpen());
    EXPECT_FALSE(server->IsOpen());
    EXPECT_FALSE(editor::mainForm().isLoaded());
}

// If the window is visible at the last release, the count drops to 0 but the run goes on and the
// window stays shown.
TEST_F(LifetimeTest, TheLastReleaseWithTheWindowVisibleKeepsTheRun) {
    auto api = std::make_unique<QBXPlugInAPI>();
    api->setVisible(true);
    api.reset();
    EXPECT_EQ(state().InstanceCount, 0);
    EXPECT_FALSE(state().processEnded);
    EXPECT_TRUE(editor::mainForm().visible());

    // A new first object starts over: the network is opened again.
    QBXPlugInAPI again;
    EXPECT_FALSE(state().NetworkOpen);
    // The count restarted from 0, so this object counts as the first.
    EXPECT_EQ(state().InstanceCount, 1);
}

// The handle from endWhenTheLastWindowCloses is removed at the end, so its observer does not reach
// later tests.
TEST_F(LifetimeTest, ClosingTheLastWindowEndsTheRunOnlyWhenNoDirectorHoldsAnObject) {
    int ended = 0;
    state().endProcess = [&] { ++ended; };
    const auto watch = endWhenTheLastWindowCloses();
    auto api = std::make_unique<QBXPlugInAPI>();
    api->setNetworkName("Demo");
    api->SendCommand(13, 7, "Demo/Floor 1/MBX 1");
    api->setVisible(true);
    auto network = state().CurrentNetwork;

    // A director still holds its object: the window goes, the run stays.
    ui::closeForm(editor::mainForm());
    // doEvents lets the pending close be handled before the end counter is checked.
    platform::doEvents();
    EXPECT_EQ(ended, 0);
    // The window is shown again before the release, because a last release with the window hidden
    // would itself end the run.
    api->setVisible(true);
    api.reset();
    EXPECT_EQ(ended, 0);

    ui::closeForm(editor::mainForm());
    platform::doEvents();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(network->IsOpen());
    ui::removeObserver(watch);
}

// EndPlugIn is called directly. Its first step throws, and the test expects no error to escape it.
TEST_F(LifetimeTest, EndPlugInSkipsFailingStepsAndStillEnds) {
    QBXPlugInAPI api;
    api.setNetworkName("Demo");
    api.SendCommand(13, 7, "Demo/Floor 1/MBX 1");
    // Precondition: the device's variables exist, so their absence afterwards means that EndPlugIn
    // removed them.
    ASSERT_TRUE(state().session.DeviceVariables);
    auto system = state().CurrentSystem;
    auto network = state().CurrentNetwork;
    // Hiding the window fails (a handler of its deactivation throws): the first step fails and
    // every later one still runs.
    auto& form = editor::mainForm();
    // The window is shown first, so the hide step has a visible window to deactivate.
    form.show();
    form.onDeactivate = [] {
        throw platform::Error(platform::errc::kState, "test", "the window cannot be hidden");
    };
    EndPlugIn();
    EXPECT_TRUE(state().processEnded);
    EXPECT_FALSE(state().session.CurrentDevice);
    EXPECT_FALSE(state().session.DeviceVariables) << "the device's variables go with the device";
    EXPECT_FALSE(state().CurrentSystem);
    EXPECT_FALSE(state().CurrentNetwork);
    EXPECT_FALSE(system->IsOpen());
    EXPECT_FALSE(network->IsOpen());
    EXPECT_FALSE(state().Server->IsOpen());
    EXPECT_FALSE(form.isLoaded());
}

}  // namespace
}  // namespace plugin
