#pragma once
// The small window shown while a network variable takes its new type: "SNVT-UPDATE", centred on
// the screen, closing itself after five seconds. Shown modally, it is the wait between setting
// the variable's type index and its type name.

#include "platform/ui/ui.h"

namespace transfer {

class frm_snvt_wait : public ui::Form {
  public:
    static constexpr int kWaitMs = 5000;

    frm_snvt_wait();

    ui::Label Label1{this, "Label1"};
    ui::Timer Timer1{this, "Timer1"};

  private:
    void Form_Load();
    void Timer1_Timer();
};

}  // namespace transfer
