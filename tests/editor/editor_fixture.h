#pragma once
// The main window shown with a device open: the catalogue's constants, a simulated MBX-440 as
// the current device, and helpers that give a field the device's value (as reading does) and show
// the page of a control, so that input reaches it as a user's would.

#include <string>

#include "editor/change_marks.h"
#include "editor/fmain.h"
#include "editor/monitor_hook.h"
#include "editor/status_panels.h"
#include "model/catalogue.h"
#include "model/change_set.h"
#include "platform/ui/input.h"
#include "tests/support/plugin_session.h"

namespace editor::testing {

class EditorTest : public test_support::PlugInSession {
  protected:
    EditorTest() {
        model::fillCatalogueConstants(session().catalogue, "");
        session().CurrentDevice = addDevice("MBX 1");
        form = &main();
        form->show();
        // The simulated device is configured and online; the editor's behaviours are tested
        // without the monitoring's Monitor_An (tests/features has it).
        form->PlugInStatus.setPanelText(kPanelState, std::string(kStateOnline));
        setMonitorAn({});
    }

    // The device's value of a property row, shown unmarked in its field.
    void load(int row, const std::string& value) {
        session().catalogue.CpTable[row].CpValue = value;
        form->txtnci[row].setText(value);
    }
    void loadNvi(int row, const std::string& value) {
        session().catalogue.NviTable[row].NviValue = value;
        form->txtNvi[row].setText(value);
    }
    bool marked(const ui::Control& c) const { return c.foreColor() == editor::kMarkedColour; }
    bool applyEnabled() const { return form->cmdApply.enabled() && form->cmdCancel.enabled(); }

    // The page of the channel (0 to 8), of the switch settings (-1) or of the general settings.
    void showChannel(int channel) { ui::selectTab(form->tabData, 2 + channel); }
    void showSwitches() { ui::selectTab(form->tabData, 1); }
    void showGeneral() { ui::selectTab(form->tabData, 0); }

    // Types into a field with the caret at the end of its text.
    void typeAtEnd(ui::TextBox& field, const std::string& keys) {
        ui::focus(field);
        field.setSelStart(static_cast<int>(field.text().size()));
        ui::typeKeys(field, keys);
    }

    // Types over the whole text of a field, as after selecting it.
    void typeOver(ui::TextBox& field, const std::string& keys) {
        ui::focus(field);
        field.setSelStart(0);
        field.setSelLength(static_cast<int>(field.text().size()));
        ui::typeKeys(field, keys);
    }

    fMain* form = nullptr;
};

}  // namespace editor::testing
