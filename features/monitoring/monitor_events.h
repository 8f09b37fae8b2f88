#pragma once
// The service's monitoring events on the main window: each update goes into the catalogue and
// the variable's field (an input field the user has changed keeps its text), the sensor alarm
// variable into the alarm display of every channel page, a failed poll into the log. Events
// come one at a time from the loop, also while a modal window waits; the update handler is
// never re-entered. The service's third event (a round of polls done, to repaint) needs no
// handler: the renderer repaints every control whose property changed.

#include <cstdint>
#include <memory>
#include <string>

#include "editor/fmain.h"
#include "editor/session.h"

namespace netdb {
class Monitoring;
}

namespace features {

class MonitorEvents {
  public:
    MonitorEvents(editor::fMain& form, editor::Session& session);
    ~MonitorEvents();
    MonitorEvents(const MonitorEvents&) = delete;
    MonitorEvents& operator=(const MonitorEvents&) = delete;

    static void connect(editor::fMain& form, editor::Session& session);
    // The handlers of the main window that exists now; null without one.
    static MonitorEvents* current();

    // Makes this window the receiver of the monitor's events.
    void receive(netdb::Monitoring& monitoring);

    void wcxOs_OnNetworkVariableUpdate(int32_t tag, const std::string& value);
    void wcxOs_OnNvUpdateError();

    // pic_ok, pic_alarm and lbl_alarm of every channel from the text of txtNvo(0).
    void showAlarms();

  private:
    editor::fMain& form_;
    editor::Session& session_;
    bool updating_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the handlers' sign of life
};

}  // namespace features
