#pragma once
// The status window of a learn-in by the sensor's button: it asks the user to press the
// button, animates a bar that fills over ten seconds and starts again, and watches the learn
// bit that monitoring keeps in txtNvi(0). When the device clears the bit it copies the learnt ID
// from nvoLearnID where the device has that variable, or tells the user how to bring the ID
// into the database, and closes. Abbruch writes the bit back to "0". There is no time limit.

#include "editor/fmain.h"
#include "editor/session.h"
#include "platform/ui/ui.h"

namespace features {

class frmState : public ui::Form {
  public:
    frmState(editor::fMain& main, editor::Session& session);

    ui::Label lblTxt{this, "lblTxt"};
    ui::PictureBox frameProgress{this, "frameProgress"};
    ui::ProgressBar ProgressFile{this, "ProgressFile"};
    ui::CommandButton Abbruch{this, "Abbruch"};
    ui::Timer Timer1{this, "Timer1"};
    ui::Timer Timer1SW{this, "Timer1SW"};
    ui::Timer Timer2SW{this, "Timer2SW"};

  private:
    void Form_Load();
    void Timer1_Timer();
    void Timer1SW_Timer();
    void Timer2SW_Timer();
    void Abbruch_Click();
    // nviLearn and nvoLearnID monitored every second, with the settings of Monitor_An.
    void monitorLearnVariables();
    void stopAnimation();

    editor::fMain& main_;
    editor::Session& session_;
    int16_t counter_ = 0;  // the seconds the bar shows
};

}  // namespace features
