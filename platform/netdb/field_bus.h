#pragma once
// The operations the service passes on to the devices on the field bus: the object status and
// the alarm of a functional block, and the monitoring of network variables. There is no field bus
// on Linux; the device simulator (platform/netdb/sim) implements these. Code that reads status or
// monitors variables uses only this interface, through the service's objects, and never the
// simulator.
//
// A service finds its field bus the way the component system finds an in-process class: the
// machine hive names a shared library (`SOFTWARE\Fieldara\QBX\FieldBus`, value `Library`;
// initPlatformHome registers the simulator's), which the service loads on the first request and
// whose exported function `qbxCreateFieldBus` makes the field bus. ObjectServer::SetFieldBus
// installs one directly (DeviceSimulator::start does).

#include <filesystem>
#include <memory>

#include "platform/core/event_loop.h"

namespace netdb {

class Monitoring;
class ObjectServer;
class ObjectStatus;
class UnifexAlarm;
class UnifexObject;

class FieldBus {
  public:
    virtual ~FieldBus() = default;
    virtual std::shared_ptr<ObjectStatus> objectStatus(const UnifexObject& block) = 0;
    virtual std::shared_ptr<UnifexAlarm> unifexAlarm(const UnifexObject& block) = 0;
    virtual std::unique_ptr<Monitoring> monitoring(ObjectServer& server,
                                                   platform::EventLoop& loop) = 0;
};

inline constexpr const char* kFieldBusKey = "SOFTWARE\\Fieldara\\QBX\\FieldBus";
inline constexpr const char* kFieldBusValue = "Library";
inline constexpr const char* kFieldBusSymbol = "qbxCreateFieldBus";

// The field bus of the library the home's registry names; throws platform::Error that says what
// is missing (no library registered, the library cannot be loaded or exports no field bus).
std::shared_ptr<FieldBus> loadFieldBus(const std::filesystem::path& home);

}  // namespace netdb

// Exports the field bus of a library: QBX_FIELD_BUS { return new MyFieldBus; }
#define QBX_FIELD_BUS \
    extern "C" __attribute__((visibility("default"))) ::netdb::FieldBus* qbxCreateFieldBus()
