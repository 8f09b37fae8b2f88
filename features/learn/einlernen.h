#pragma once
// The learn-in dialog of a channel (the session's LearnChannel): the sensor ID typed in as four
// hexadecimal bytes and written at once, or a learn request to the device that the status window
// frmState then waits out while the user presses the sensor's learn button. Only the typed way
// is offered while the device is not configured and online. No way is chosen when it opens.

#include "editor/fmain.h"
#include "editor/session.h"
#include "platform/ui/ui.h"

namespace features {

class Einlernen : public ui::Form {
  public:
    Einlernen(editor::fMain& main, editor::Session& session);

    ui::Frame Einlernprozedurframe{this, "Einlernprozedurframe"};
    ui::ControlArray<ui::Label> Label1{this, "Label1"};
    ui::ControlArray<ui::OptionButton> Manuell{this, "Manuell"};
    ui::ControlArray<ui::TextBox> txtSensorIDeingabe{this, "txtSensorIDeingabe"};
    ui::CommandButton Uebertragen{this, "Uebertragen"};
    ui::CommandButton Abbrechen{this, "Abbrechen"};

  private:
    void Form_Load();
    void Manuell_Click(int index);
    void txtSensorIDeingabe_KeyPress(int index, int& keyAscii);
    void txtSensorIDeingabe_LostFocus(int index);
    void Uebertragen_Click();
    void Abbrechen_Click();
    void applyTypedId();
    void requestLearnIn();

    editor::fMain& main_;
    editor::Session& session_;
};

// Shows a window of the learn-in modally over the main window and lets it go afterwards.
template <class Window>
void showLearnWindow(editor::fMain& main, editor::Session& session) {
    auto window = std::make_unique<Window>(main, session);
    window->show(ui::vbModal, &main);
    ui::destroyLater(std::move(window));
}

}  // namespace features
