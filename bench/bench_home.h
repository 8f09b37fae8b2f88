#pragma once
// The platform home of a benchmark: a fresh temporary folder (QBX_HOME) with one MBX-440
// (variant 9, "Configured online") named "Office" in subsystem "Floor" of network "Bench", and
// the main window's log control registered by identifier, as in the plug-in's own process.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/netdb/device_behaviour.h"

namespace netdb::sim {
class DeviceSimulator;
}
namespace plugin {
class QBXPlugInAPI;
}

struct BenchHome {
    std::filesystem::path home;
    int64_t deviceId = 0;
};

// `tag` names the folder (one per benchmark program and process). With `devices` above one, the
// template gets that many devices in all ("Office" first, then "Device 2" ...), spread evenly
// over `subsystems` subsystems ("Floor", then "Floor 2" ...) in that order.
BenchHome makeBenchHome(const std::string& tag, int devices = 1, int subsystems = 1);

// "Office" opened in the plug-in of this process as a director does it: a fresh loop on the
// virtual clock, the headless toolkit, the user types in the catalogue, a director's object on
// network "Bench", the simulator started on the plug-in's service, then "Configure".
struct OpenedOffice {
    std::unique_ptr<plugin::QBXPlugInAPI> director;
    std::shared_ptr<netdb::sim::DeviceSimulator> sim;
};
OpenedOffice openOffice();

// Counts the device accesses (reads and writes of values) on their way to the simulator.
class CountingBehaviour : public netdb::DeviceBehaviour {
  public:
    explicit CountingBehaviour(std::shared_ptr<netdb::DeviceBehaviour> next)
        : next_(std::move(next)) {}
    void beforeAccess(const netdb::ValueAccess& a) override {
        ++accesses;
        next_->beforeAccess(a);
    }
    void afterWrite(const netdb::ValueAccess& a, const std::string& v) override {
        next_->afterWrite(a, v);
    }
    int64_t accesses = 0;

  private:
    std::shared_ptr<netdb::DeviceBehaviour> next_;
};
