#pragma once
// Monitoring of network variables, an operation of the service: every variable whose monitoring
// is enabled (its `monitor` settings) is polled at its poll interval while not held, and each poll
// delivers an update event with the monitor tag and the formatted value, or an update-error event
// when it fails. Events arrive on the event loop, one after the other.
//
//   auto monitoring = server.CreateMonitoring();  // from the service's field bus
//   monitoring->onUpdate([](int32_t tag, const std::string& value, const auto& nv) { ... });
//   monitoring->onUpdateError([](int32_t tag, const platform::Error& e, const auto& nv) { ... });
//   monitoring->start();
//
// A handler that throws is logged; the next event is delivered all the same.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/error.h"
#include "platform/netdb/network_variable.h"

namespace netdb {

class Monitoring {
  public:
    using UpdateHandler = std::function<void(int32_t tag, const std::string& value,
                                             const std::shared_ptr<NetworkVariable>& nv)>;
    using ErrorHandler = std::function<void(int32_t tag, const platform::Error& error,
                                            const std::shared_ptr<NetworkVariable>& nv)>;

    Monitoring() = default;
    virtual ~Monitoring() = default;
    Monitoring(const Monitoring&) = delete;
    Monitoring& operator=(const Monitoring&) = delete;

    void onUpdate(UpdateHandler h) { onUpdate_ = std::move(h); }
    void onUpdateError(ErrorHandler h) { onError_ = std::move(h); }
    // After a round of polls that delivered at least one event (the window may repaint).
    void onRoundDone(std::function<void()> h) { onRound_ = std::move(h); }

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;

  protected:
    // Hand an event to its handler; a failing handler is logged. Without an error handler a
    // failed poll is logged.
    void deliverUpdate(int32_t tag, const std::string& value,
                       const std::shared_ptr<NetworkVariable>& nv);
    void deliverError(int32_t tag, const platform::Error& error,
                      const std::shared_ptr<NetworkVariable>& nv);
    void roundDone();

  private:
    UpdateHandler onUpdate_;
    ErrorHandler onError_;
    std::function<void()> onRound_;
};

}  // namespace netdb
