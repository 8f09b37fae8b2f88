#include "platform/netdb/sim/sim_field_bus.h"

#include "platform/netdb/object_server.h"
#include "platform/netdb/sim/block_status.h"
#include "platform/netdb/sim/device_simulator.h"
#include "platform/netdb/sim/polling_monitor.h"

namespace netdb::sim {

// The status and alarm objects hold the block through the service's identity map, so that they
// stay valid while the caller lets go of the block.
std::shared_ptr<ObjectStatus> SimFieldBus::objectStatus(const UnifexObject& block) {
    return std::make_shared<BlockStatus>(block.store()->object<UnifexObject>(block.id()));
}

std::shared_ptr<UnifexAlarm> SimFieldBus::unifexAlarm(const UnifexObject& block) {
    return std::make_shared<BlockAlarm>(block.store()->object<UnifexObject>(block.id()));
}

// The process that monitors the devices' variables has the network open (the plug-in): the
// simulated devices run there, so that their sensors send, fall silent and learn while it
// watches. A process that installed the simulator itself keeps its own.
std::unique_ptr<Monitoring> SimFieldBus::monitoring(ObjectServer& server,
                                                    platform::EventLoop& loop) {
    if (!server.store()->behaviour) DeviceSimulator::run(server, loop);
    return std::make_unique<PollingMonitor>(server, loop);
}

void installFieldBus(ObjectServer& server) { server.SetFieldBus(std::make_shared<SimFieldBus>()); }

}  // namespace netdb::sim

QBX_FIELD_BUS { return new netdb::sim::SimFieldBus; }
