#pragma once
// The print menu: which sections the report prints (the input variables, the output variables,
// the configuration properties). Its button takes the ticks over into the print choice; closing
// the window otherwise leaves the choice as it was.

#include "model/view_settings.h"
#include "platform/ui/ui.h"

namespace features {

class fDruckmenue : public ui::Form {
  public:
    fDruckmenue();

    ui::Label lblDruckauswahl{this, "lblDruckauswahl"};
    ui::CheckBox chknvi{this, "chknvi"};
    ui::CheckBox chknvo{this, "chknvo"};
    ui::CheckBox chknci{this, "chknci"};
    ui::CommandButton cmdDruck{this, "cmdDruck"};

    // The choice cmdDruck writes; set before the window is shown.
    model::PrintChoice* choice = nullptr;

  private:
    void Form_Activate();
    void cmdDruck_Click();
};

// The print menu as a single instance, created anew in its designed state after it was closed.
fDruckmenue& printMenuForm();
void resetPrintMenuForm();
// Unloads the print menu when it is loaded (without creating it first).
void unloadPrintMenuForm();

}  // namespace features
