#pragma once
// The About window: version, disclaimer, ownership notice, the maker's address and its two
// links (mail and web), which open with the system's handler and show the pointing-hand cursor.

#include "platform/ui/ui.h"

namespace features {

class fAbout : public ui::Form {
  public:
    fAbout();

    ui::Label lblVersion{this, "lblVersion"};
    ui::Label lbl_Software_Hinweis{this, "lbl_Software_Hinweis"};
    ui::Label lblCopyright{this, "lblCopyright"};
    ui::Label lbl_Korvane{this, "lbl_Korvane"};
    ui::Label lbl_Korvane_Anschrift{this, "lbl_Korvane_Anschrift"};
    ui::Label lbltxtEmail{this, "lbltxtEmail"};
    ui::Label lblemail{this, "lblemail"};
    ui::Label lbltxtHyperlink{this, "lbltxtHyperlink"};
    ui::Label lblHyperlink{this, "lblHyperlink"};

  private:
    void Form_Load();
    void lblemail_Click();
    void lblHyperlink_Click();
    void lblemail_MouseMove();
    void lblHyperlink_MouseMove();
};

// The About window as a single instance, created anew after it was closed.
fAbout& aboutForm();
void resetAboutForm();
// Unloads the About window when it is loaded (without creating it first).
void unloadAboutForm();

}  // namespace features
