#pragma once
// A fresh plug-in process for a test: a temporary platform home with the real XIF files (and so
// the real device variants), the virtual clock, the headless toolkit answering from its queue,
// the plug-in's state, session and windows as after a start, and at the end reset() of all of
// it. A test adds MBX-440 devices, starts the simulator when it needs device behaviour, and opens
// a device the way a director does.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/fmain.h"
#include "editor/session.h"
#include "platform/core/event_loop.h"
#include "plugin/plugin_state.h"
#include "tests/support/errors.h"
#include "tests/support/test_home.h"

namespace netdb {
class AppDevice;
namespace sim {
class DeviceSimulator;
}
}  // namespace netdb

namespace plugin {
class QBXPlugInAPI;
}

namespace test_support {

class PlugInSession : public ::testing::Test {
  protected:
    explicit PlugInSession(const std::string& language = "english");
    ~PlugInSession() override;

    // Everything of the plug-in process back to its start: state and session, windows, toolkit
    // and loop. The constructor and the destructor run it.
    static void reset();

    // The installation's language in the registry ("english", "german" or anything else).
    static void setLanguage(const std::string& language);

    // An MBX-440 of that variant (8, 9 or 13) in network "Demo", subsystem "Floor 1".
    std::shared_ptr<netdb::AppDevice> addDevice(const std::string& name, int variant = 9);
    // Starts the device simulator on the plug-in's service, which must be open (device
    // behaviour, faults, latency).
    void startSimulator();

    // Opens a device as a director does: an object of the plug-in (kept by the fixture), the
    // network "Demo" and "Configure" for Demo/Floor 1/<name>.
    void openDevice(const std::string& name);

    // The loaded main window and the opened device's session.
    editor::fMain& main();
    editor::Session& session() { return plugin::state().session; }
    plugin::PlugInState& state() { return plugin::state(); }

    platform::EventLoop& loop;
    netdb::testing::TestHome home;
    std::shared_ptr<netdb::sim::DeviceSimulator> sim;
    std::unique_ptr<plugin::QBXPlugInAPI> director;
};

}  // namespace test_support
