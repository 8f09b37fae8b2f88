#include "platform/netdb/sim/polling_monitor.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/netdb/object_server.h"

namespace netdb::sim {

PollingMonitor::PollingMonitor(ObjectServer& server, platform::EventLoop& loop)
    : store_(server.store()), loop_(loop) {}

PollingMonitor::~PollingMonitor() { stop(); }

void PollingMonitor::start() {
    if (timer_) return;
    rescan();
    timer_ = loop_.addTimer(kTickMs, [this] { poll(); });
}

void PollingMonitor::stop() {
    if (timer_) loop_.removeTimer(timer_);
    timer_ = 0;
}

bool PollingMonitor::isDeviceVariable(int64_t id) {
    auto st = store_->db().prepare("SELECT 1 FROM nv WHERE id = ? AND holder_kind = ?");
    st.bind(1, id);
    st.bind(2, static_cast<int64_t>(Holder::Device));
    return st.step();
}

void PollingMonitor::takeUp(std::shared_ptr<NetworkVariable> nv) {
    if (entries_.count(nv->id()) || !isDeviceVariable(nv->id())) return;
    entries_[nv->id()].nv = std::move(nv);
}

void PollingMonitor::takeUpSwitchedOn() {
    for (auto& nv : store_->aliveObjects<NetworkVariable>())
        if (nv->monitor.enabled) takeUp(std::move(nv));
    // Variables switched on whose object nobody holds: made again, they take their settings back.
    std::vector<int64_t> kept;
    for (const auto& [id, m] : store_->keptMonitorSettings())
        if (m.enabled) kept.push_back(id);
    for (int64_t id : kept) takeUp(store_->object<NetworkVariable>(id));
}

void PollingMonitor::rescan() {
    lastScan_ = loop_.nowMs();
    if (!store_->isOpen()) return;
    for (auto it = entries_.begin(); it != entries_.end();)
        it = isDeviceVariable(it->first) ? std::next(it) : entries_.erase(it);
}

void PollingMonitor::poll() {
    // A handler that lets pending events run (a message box) must not start a second round.
    // Nothing to poll while the service is closed (the plug-in is shutting down).
    if (polling_ || !store_->isOpen()) return;
    polling_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{polling_};
    try {
        if (loop_.nowMs() - lastScan_ >= kRescanMs) rescan();
        takeUpSwitchedOn();
    } catch (const platform::Error& e) {
        platform::logLine("monitoring", "Cannot look up the network variables: " + e.description);
    }
    int64_t now = loop_.nowMs();
    // Collect first: handlers may change settings (or the database) while events are delivered.
    std::vector<std::shared_ptr<NetworkVariable>> due;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto& e = it->second;
        const MonitorSettings& m = e.nv->monitor;
        if (!m.enabled) {
            it = entries_.erase(it);  // taken up again when switched on
            continue;
        }
        ++it;
        if (m.hold || m.pollInterval <= 0) {
            e.active = false;
            continue;
        }
        int64_t intervalMs = int64_t{m.pollInterval} * 100;
        if (!e.active || e.interval != m.pollInterval) {
            // Newly switched on, released or given a new interval: the first poll is one
            // interval after the change, which happened since the last tick.
            e.active = true;
            e.interval = m.pollInterval;
            e.nextDue = now - kTickMs + intervalMs;
            continue;
        }
        if (now < e.nextDue) continue;
        e.nextDue += intervalMs;
        if (e.nextDue <= now) e.nextDue = now + intervalMs;  // missed polls are not made up
        due.push_back(e.nv);
    }
    bool delivered = false;
    for (auto& nv : due) {
        // Settings changed by an earlier handler of this round hold for the rest of it.
        if (!nv->monitor.enabled || nv->monitor.hold) continue;
        int32_t tag = nv->monitor.tag;
        std::string value;
        bool ok = false;
        try {
            value = nv->Value();
            ok = true;
        } catch (const platform::Error& e) {
            deliverError(tag, e, nv);
        } catch (const std::exception& e) {
            deliverError(tag, platform::Error(platform::errc::kGeneric, "netdb", e.what()), nv);
        }
        if (ok) deliverUpdate(tag, value, nv);
        delivered = true;
    }
    if (delivered) roundDone();
}

}  // namespace netdb::sim
