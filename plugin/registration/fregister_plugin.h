#pragma once
// fRegisterPlugIn, the registration window: the program opens it when its command line is not
// a registration command. The user picks the language and registers or deregisters the
// plug-in; closing the window, whichever button closed it, ends the process (EndPlugIn).

#include "platform/ui/ui.h"

namespace plugin {

class fRegisterPlugIn : public ui::Form {
  public:
    fRegisterPlugIn();

    ui::Frame fraLanguage{this, "fraLanguage"};
    ui::ComboBox Language{this, "Language"};
    ui::Frame fraPlugIn{this, "fraPlugIn"};
    ui::CommandButton bRegister{this, "bRegister"};
    ui::CommandButton bDeregister{this, "bDeregister"};
    ui::CommandButton bExit{this, "bExit"};

  private:
    void Form_Load();
    void Form_Unload(int& cancel);
    void Language_Change();
    void bRegister_Click();
    void bDeregister_Click();
    void bExit_Click();

    void enableButtons(bool on);
};

// The window's single instance, created in its designed state when used after an unload.
fRegisterPlugIn& registerPlugInForm();
// Forgets the instance (tests start with a fresh window).
void resetRegisterPlugInForm();

}  // namespace plugin
