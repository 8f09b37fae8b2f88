#pragma once
// Chooses devices in the selection as a user does: opens fGeräteauswahl with cmdGerAuswahl,
// ticks the nodes (keys such as "MBX 2(2)"), sets the synchronisation option and confirms with
// Done. Shared by the transfer's tests and the tests of what runs beside a transfer.

#include <string>
#include <vector>

#include "editor/fmain.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"
#include "transfer/fgeraeteauswahl.h"

namespace transfer::testing {

inline void selectDevices(editor::fMain& form, std::vector<std::string> keys, bool synchronise) {
    ui::whenShown("fGeräteauswahl", [keys = std::move(keys), synchronise](ui::Form& f) {
        auto& s = dynamic_cast<fGeräteauswahl&>(f);
        for (const auto& k : keys) ui::checkNode(s.TreeView1, k, true);
        s.chksynchronisiern.setValue(synchronise ? ui::vbChecked : ui::vbUnchecked);
        ui::click(s.cmdFertig);
    });
    ui::click(form.cmdGerAuswahl);
}

}  // namespace transfer::testing
