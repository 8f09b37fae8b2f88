#pragma once
// The simulator's field bus: object status and alarms from the blocks' stored status words and
// alarm records (object_status.h), monitoring by polling (monitoring.h). DeviceSimulator::start
// installs it; any other process of the home loads it through the registry (the library
// exports it), so a process that only reads status (a director, `qbx script`) does not run a
// second simulator on the same devices.

#include <memory>

#include "platform/netdb/field_bus.h"

namespace netdb::sim {

class SimFieldBus final : public FieldBus {
  public:
    std::shared_ptr<ObjectStatus> objectStatus(const UnifexObject& block) override;
    std::shared_ptr<UnifexAlarm> unifexAlarm(const UnifexObject& block) override;
    std::unique_ptr<Monitoring> monitoring(ObjectServer& server,
                                           platform::EventLoop& loop) override;
};

void installFieldBus(ObjectServer& server);

}  // namespace netdb::sim
