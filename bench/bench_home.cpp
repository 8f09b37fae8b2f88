/*
 * Builds a fresh benchmark platform home and then opens its first device in the plug-in.
 * makeBenchHome empties the temporary folder, points QBX_HOME at it, creates network "Bench" and
 * fills it with devices from one template, subsystem by subsystem. openOffice relies on those
 * names, so it must run after makeBenchHome.
 */
#include "bench/bench_home.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/automation/class_registry.h"
#include "platform/core/event_loop.h"
#include "platform/netdb/netdb.h"
#include "platform/netdb/platform_home.h"
#include "platform/netdb/sim/device_simulator.h"
#include "platform/ui/headless.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/resource_folder.h"

BenchHome makeBenchHome(const std::string& tag, int devices, int subsystems) {
    namespace fs = std::filesystem;
    BenchHome b;
    // The process id in the name keeps concurrent benchmark processes out of each other's folders.
    b.home = fs::temp_directory_path() / ("qbx-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(b.home);
    ::setenv("QBX_HOME", b.home.c_str(), 1);
    netdb::HomeOptions options;
    options.dataDirs = {fs::path(QBX_SOURCE_DIR) / "data"};
    netdb::initPlatformHome(b.home, options);
    netdb::ObjectServer server(b.home);
    server.Open();
    auto network = server.Networks().Add("Bench");
    network->Open();
    auto system = network->Systems().Item(1);
    system->Open();
    auto tmpl = netdb::variantTemplate(*system, b.home, *netdb::xifVariant(9));
    // This is ceiling division, so no device is left over: 1000 devices over 50 subsystems gives
    // 20 each, and 10 over 3 gives 4, 4, 2.
    const int perSubsystem = (devices + subsystems - 1) / subsystems;
    // Stopping once n passes devices can leave subsystems unmade: with 5 devices and 4 subsystems,
    // perSubsystem is 2 and only three subsystems are added.
    for (int s = 1, n = 1; s <= subsystems && n <= devices; ++s) {
        auto subsystem = system->Subsystems().Add(s == 1 ? "Floor" : "Floor " + std::to_string(s));
        for (int i = 0; i < perSubsystem && n <= devices; ++i, ++n) {
            auto device = subsystem->AppDevices().Add(
                n == 1 ? "Office" : "Device " + std::to_string(n), tmpl);
            // Only the first device, "Office", is returned by id.
            if (n == 1) b.deviceId = device->id();
        }
    }
    automation::registerInprocServer("WcxDevCtrs.ArvLog", WCXDEVCTRS_LIBRARY);
    return b;
}

OpenedOffice openOffice() {
    platform::EventLoop::reset(true);
    ui::resetToolkit();
    plugin::AddUserTypesToCatalogue();
    OpenedOffice o;
    o.director = std::make_unique<plugin::QBXPlugInAPI>();
    o.director->setNetworkName("Bench");
    o.sim = netdb::sim::DeviceSimulator::start(*plugin::state().Server);
    // This opens "Office" by the subsystem and device names made for n == 1.
    o.director->SendCommand(13, 7, "Bench/Floor/Office");
    return o;
}
