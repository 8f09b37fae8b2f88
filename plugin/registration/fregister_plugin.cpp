/*
 * Builds the registration window's controls and wires their events. Loading fills the language
 * list and selects the first entry. A register or deregister click takes the language choice, runs
 * the action and unloads the window, and any unload ends the process. One lazily created instance
 * backs registerPlugInForm, and it can be reset.
 */
#include "plugin/registration/fregister_plugin.h"

#include "platform/core/event_loop.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/registration.h"
#include "plugin/shutdown/end_plugin.h"

namespace plugin {

fRegisterPlugIn::fRegisterPlugIn() : ui::Form("fRegisterPlugIn") {
    // Form_Load replaces this caption with the plug-in name.
    setCaption("Plug-in name will be set here at run time");
    setBorderStyle(ui::vbFixedDialog);
    setWidth(4395);
    setHeight(3030);
    fraLanguage.setCaption("Language");
    fraLanguage.move(120, 120, 4095, 855);
    Language.setContainer(fraLanguage);
    Language.move(240, 360, 3615, 315);
    fraPlugIn.setCaption("Plug-in");
    fraPlugIn.move(120, 1080, 4095, 1455);
    for (ui::CommandButton* b : {&bRegister, &bDeregister, &bExit}) b->setContainer(fraPlugIn);
    bRegister.setCaption("&Register Plug-in");
    bRegister.move(240, 360, 1755, 375);
    bDeregister.setCaption("&Deregister Plug-in");
    bDeregister.move(2100, 360, 1755, 375);
    bExit.setCaption("&Exit");
    bExit.move(2100, 900, 1755, 375);

    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
    // A drop-down list reports every change of its selection as Click.
    Language.onClick = [this] { Language_Change(); };
    bRegister.onClick = [this] { bRegister_Click(); };
    bDeregister.onClick = [this] { bDeregister_Click(); };
    bExit.onClick = [this] { bExit_Click(); };
}

void fRegisterPlugIn::Form_Load() {
    setCaption("Korvane_MBX-440");
    Language.addItem("Deutsch");
    Language.addItem("English");
    Language.setListIndex(0);
}

void fRegisterPlugIn::Form_Unload(int&) { EndPlugIn(); }

void fRegisterPlugIn::Language_Change() {
    // Any other index, such as -1 when nothing is selected, leaves the language unchanged.
    if (Language.listIndex() == 0) state().RegistrationLanguage = "german";
    if (Language.listIndex() == 1) state().RegistrationLanguage = "english";
}

void fRegisterPlugIn::bRegister_Click() {
    // Reads the selection again so the language matches the list even if no Click was reported for
    // it.
    Language_Change();
    RegisterPlugIn(true);
    unload();
}

void fRegisterPlugIn::enableButtons(bool on) {
    for (ui::CommandButton* b : {&bRegister, &bDeregister, &bExit}) b->setEnabled(on);
}

void fRegisterPlugIn::bDeregister_Click() {
    // The buttons are disabled and pending events processed first, so the disabled state is drawn
    // before the long deregistration runs.
    enableButtons(false);
    platform::doEvents();
    DeregisterPlugIn(1, true);
    enableButtons(true);
    unload();
}

void fRegisterPlugIn::bExit_Click() { unload(); }

namespace {
// Function-local static, built on first use; reset() makes the next get() build a fresh window in
// its designed state.
ui::FormInstance<fRegisterPlugIn>& instance() {
    static ui::FormInstance<fRegisterPlugIn> form;
    return form;
}
}  // namespace

fRegisterPlugIn& registerPlugInForm() { return instance().get(); }
void resetRegisterPlugInForm() { instance().reset(); }

}  // namespace plugin
