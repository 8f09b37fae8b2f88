/*
 * Lays out the print menu's label, three check boxes and button in fixed positions, then puts the
 * designed captions on them. Each activation centres the window and applies the captions for the
 * current language. The button copies the three ticks into the choice and unloads the window. A
 * single instance is kept in a function-local FormInstance.
 */
#include "features/report/fdruckmenue.h"

#include "editor/apply_captions.h"
#include "text/apply_language.h"

namespace features {
namespace {
// Both caption calls get the same selector, so they address the same captions.
constexpr int kPrintMenuSelector = 3;
}  // namespace

fDruckmenue::fDruckmenue() : ui::Form("fDruckmenue") {
    setBorderStyle(ui::vbFixedDialog);
    setWidth(3720);
    setHeight(2940);
    lblDruckauswahl.move(240, 180, 3120, 300);
    chknvi.setCaption("nvi's");
    chknvi.move(480, 600, 2700, 300);
    chknvo.setCaption("nvo's");
    chknvo.move(480, 960, 2700, 300);
    chknci.setCaption("SCPTs / UCPTs");
    chknci.move(480, 1320, 2700, 300);
    cmdDruck.move(840, 1860, 1920, 420);
    editor::applyDesignedCaptions(*this, kPrintMenuSelector);

    onActivate = [this] { Form_Activate(); };
    cmdDruck.onClick = [this] { cmdDruck_Click(); };
}

void fDruckmenue::Form_Activate() {
    centerOnScreen();
    editor::applyCaptions(*this, kPrintMenuSelector, text::ApplyLanguage(kPrintMenuSelector));
}

void fDruckmenue::cmdDruck_Click() {
    // With no choice set, the button only closes the window.
    if (choice) {
        choice->PrintNvi = chknvi.value() == ui::vbChecked;
        choice->PrintNvo = chknvo.value() == ui::vbChecked;
        choice->PrintCp = chknci.value() == ui::vbChecked;
    }
    unload();
}

namespace {
ui::FormInstance<fDruckmenue>& instance() {
    // Created on the first call and shared by the three functions below.
    static ui::FormInstance<fDruckmenue> i;
    return i;
}
}  // namespace

fDruckmenue& printMenuForm() { return instance().get(); }
void resetPrintMenuForm() { instance().reset(); }

void unloadPrintMenuForm() { instance().unloadIfLoaded(); }

}  // namespace features
