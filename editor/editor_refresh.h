#pragma once
// The editor refresh: puts the device's values, as they stand in the hidden property fields
// txtnci, into the friendlier controls that edit them (selection lists, element fields, sensor
// ID captions) and disables what may not be changed (the type lists of bound multi-outputs, the
// input variable fields of a device that is not online). The view update runs it when asked to
// refresh the fields; reading a device's values asks for it.
//
// Setting a list's position runs that list's own selection handling, exactly as a user's choice
// does, so the handling writes the value back into its field and shows the dependent controls.
// Every step skips its own failures and the next step runs. The refresh never enables a control.

#include <memory>
#include <string>

#include "editor/fmain.h"
#include "editor/session.h"

namespace editor {

class EditorRefresh {
  public:
    EditorRefresh(fMain& form, Session& session) : form_(form), session_(session) {}

    // All steps in order: fan stages, long press, button elements and lists, receive LED, sun
    // blind, the two multi-output types, sensor IDs, device types, offline device.
    void RefreshFields();

  private:
    void fanStages();
    void longPress();
    void buttonElements();
    void buttonLists(int channel);
    void receiveLed();
    void sunblind(int row);
    void multiOutputType(int channel, bool second);
    void sensorId(int channel);
    void deviceType(int channel);
    void offlineDevice();
    const std::string& separator() const;
    // The opened device's network variables.
    std::shared_ptr<const netdb::NetworkVariables> variables() const;

    fMain& form_;
    Session& session_;
};

// Runs the refresh on the window and the session.
void RefreshFields(fMain& form, Session& session);

}  // namespace editor
