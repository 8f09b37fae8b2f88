#pragma once
// The spinners of the main window: one step per click of UpD_nci (stepping txtnci) and of
// UpD_basic_nci (stepping txtNcielement), and the repeat while a spinner button is held: Timer
// repeats UpD_nci, Timer3 UpD_basic_nci, every 250 ms, until the button is released or the
// pointer leaves the spinner by more than a fifth of its size.

#include "editor/fmain.h"
#include "editor/session.h"
#include "model/spinner_step.h"

namespace editor {

class Spinners {
  public:
    Spinners(fMain& form, Session& session) : form_(form), session_(session) {}
    static void connect(fMain& form, Session& session);

    void UpD_nci_UpClick(int index);
    void UpD_nci_DownClick(int index);
    void UpD_nci_MouseDown(int index, int button, int shift, double x, double y);
    void UpD_nci_MouseMove(int index, int button, int shift, double x, double y);
    void UpD_nci_MouseUp(int index, int button, int shift, double x, double y);
    void Timer_Timer();

    void UpD_basic_nci_UpClick(int index);
    void UpD_basic_nci_DownClick(int index);
    void UpD_basic_nci_MouseDown(int index, int button, int shift, double x, double y);
    void UpD_basic_nci_MouseMove(int index, int button, int shift, double x, double y);
    void UpD_basic_nci_MouseUp(int index, int button, int shift, double x, double y);
    void Timer3_Timer();

  private:
    // The spinner whose button is held, and its direction.
    struct Held {
        int index = -1;
        model::StepDirection direction = model::StepDirection::Up;
    };
    void stepNci(int index, model::StepDirection direction);
    void stepElement(int index, model::StepDirection direction);
    static void press(Held& held, ui::Timer& timer, const ui::Control& spinner, int index,
                      double y);
    static void move(ui::Timer& timer, const ui::Control& spinner, int button, double x, double y);

    fMain& form_;
    Session& session_;
    Held nci_, element_;
};

}  // namespace editor
