#pragma once
// The simulator's monitoring (the service's interface is platform/netdb/monitoring.h): it
// checks which variables are due every tenth of a second (the unit of the poll interval), polls
// each through the service, so latency and faults apply, and every second lets go of variables
// whose rows are gone. Events arrive from its timer on the event loop.
//
// The settings live on the variable objects of this process, and with the service while no one
// holds the object (Store::keepMonitorSettings). The monitor holds only the device variables
// whose monitoring is enabled: on every tick it takes up those switched on since the last one,
// so a network of many devices costs no memory or time for variables nobody monitors.

#include <cstdint>
#include <map>
#include <memory>

#include "platform/core/event_loop.h"
#include "platform/netdb/monitoring.h"
#include "platform/netdb/store.h"

namespace netdb {
class ObjectServer;
}

namespace netdb::sim {

class PollingMonitor final : public Monitoring {
  public:
    static constexpr int64_t kTickMs = 100;
    static constexpr int64_t kRescanMs = 1000;

    explicit PollingMonitor(ObjectServer& server,
                            platform::EventLoop& loop = platform::EventLoop::instance());
    ~PollingMonitor() override;

    void start() override;
    void stop() override;
    bool running() const override { return timer_ != 0; }

    // Polls every variable that is due now (the timer calls it).
    void poll();

  private:
    struct Entry {
        std::shared_ptr<NetworkVariable> nv;
        bool active = false;  // enabled and not held at the last look
        int interval = 0;
        int64_t nextDue = 0;
    };

    void takeUpSwitchedOn();
    void takeUp(std::shared_ptr<NetworkVariable> nv);
    bool isDeviceVariable(int64_t id);
    void rescan();

    std::shared_ptr<Store> store_;
    platform::EventLoop& loop_;
    platform::EventLoop::Id timer_ = 0;
    std::map<int64_t, Entry> entries_;
    int64_t lastScan_ = INT64_MIN;
    bool polling_ = false;
};

}  // namespace netdb::sim
