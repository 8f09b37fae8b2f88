/*
 * Routes the service monitor's events to the main window. Each update is matched by tag to
 * catalogue rows, whose stored value and text field are refreshed, and an update of Nvo row 0
 * redraws the channels' alarm display. The most recently constructed instance is kept in a static
 * so that startMonitor can connect a monitor created later. connect handles a monitor that already
 * exists. Update errors only give a log line.
 */
#include "features/monitoring/monitor_events.h"

#include "editor/behaviour.h"
#include "editor/main_log.h"
#include "model/value_text.h"
#include "platform/core/scoped_value.h"
#include "platform/core/steps.h"
#include "platform/netdb/monitoring.h"
#include "platform/ui/ui.h"
#include "text/texts.h"

namespace features {
namespace {

constexpr const char* kUpdateFailed = "Error: wcxOs_OnNetworkVariableUpdate(fMain)";
constexpr const char* kUpdateError = "Error: wcxOs_OnNvUpdateError  ";

MonitorEvents*& currentEvents() {
    static MonitorEvents* events = nullptr;
    return events;
}

}  // namespace

MonitorEvents::MonitorEvents(editor::fMain& form, editor::Session& session)
    : form_(form), session_(session) {
    currentEvents() = this;
}

// The static is cleared only when it still points to this object, so destroying an older instance
// does not unregister a newer one.
MonitorEvents::~MonitorEvents() {
    if (currentEvents() == this) currentEvents() = nullptr;
}

void MonitorEvents::connect(editor::fMain& form, editor::Session& session) {
    auto& b = editor::attachBehaviour<MonitorEvents>(form, session);
    if (session.monitoring) b.receive(*session.monitoring);
}

MonitorEvents* MonitorEvents::current() { return currentEvents(); }

void MonitorEvents::receive(netdb::Monitoring& monitoring) {
    // Events that come after the window is gone (its unload stops the monitoring, but the
    // monitor belongs to the session) reach nobody.
    std::weak_ptr<int> alive = alive_;
    monitoring.onUpdate([this, alive](int32_t tag, const std::string& value, const auto&) {
        if (!alive.expired()) wcxOs_OnNetworkVariableUpdate(tag, value);
    });
    monitoring.onUpdateError([this, alive](int32_t, const platform::Error&, const auto&) {
        if (!alive.expired()) wcxOs_OnNvUpdateError();
    });
}

void MonitorEvents::wcxOs_OnNetworkVariableUpdate(int32_t tag, const std::string& value) {
    // Re-entrant updates are dropped while one is handled. ScopedValue resets the flag on every
    // way out, including exceptions.
    if (updating_) return;
    platform::ScopedValue<bool> updating(updating_, true);
    try {
        auto& c = session_.catalogue;
        for (int r = 0; r < c.NviCount; ++r) {
            if (c.NviTable[r].MonitorTag != tag) continue;
            // A value the user is editing is not overwritten.
            if (session_.changes.isMarked(model::txtNvi(r))) return;
            c.NviTable[r].NviValue = value;
            form_.txtNvi[r].setText(value);
        }
        for (int j = 0; j < c.NvoCount; ++j) {
            if (c.NvoTable[j].MonitorTag != tag) continue;
            c.NvoTable[j].NvoValue = value;
            form_.txtNvo[j].setText(value);
            // Row 0 is the sensor alarm, whose bits give each channel's sensor state.
            if (j == 0) showAlarms();
        }
    } catch (const std::exception& e) {
        ui::msgBox(std::string(kUpdateFailed) + e.what(), ui::vbOKOnly);
    }
}

void MonitorEvents::wcxOs_OnNvUpdateError() {
    try {
        editor::LogError(form_, kUpdateError);
    } catch (const std::exception& e) {
        // If logging fails, it is tried once more with the error's text, and a second failure is
        // ignored.
        platform::ignoreStep(
            [&] { editor::LogError(form_, kUpdateError + std::string(e.what())); });
    }
}

void MonitorEvents::showAlarms() {
    const std::string state = form_.txtNvo[0].text();
    for (int k = 0; k < editor::kChannels; ++k) {
        // A bit reading "1" for channel k means its sensor is silent: the alarm picture shows, the
        // ok picture hides and the label says the sensor does not send.
        const bool silent = model::StateBit(state, false, k) == "1";
        form_.pic_alarm[k].setVisible(silent);
        form_.pic_ok[k].setVisible(!silent);
        form_.lbl_alarm[k].setCaption(
            text::MainTexts[silent ? text::main::kSensorDoesNotSend : text::main::kSensorSends]);
    }
}

}  // namespace features
