#include "editor/fmain.h"

#include "editor/apply_captions.h"
#include "editor/change_marks.h"
#include "editor/pages.h"
#include "platform/netdb/object_server.h"
#include "text/apply_language.h"

namespace editor {

fMain::fMain() : ui::Form("fMain"), wcxOS_(std::make_shared<netdb::ObjectServer>()) {
    buildWindowFrame(*this);
    // The fields that carry change marks start unmarked, in the system button-text colour.
    auto unmarked = [](auto& array) {
        array.forEach([](int, auto& c) { c.setForeColor(kUnmarkedColour); });
    };
    unmarked(txtnci);
    unmarked(txtNvi);
    unmarked(txtNcielement);
    unmarked(cmb_display);
    unmarked(cmb_basic_nci);
    unmarked(lbl_sensorID);
    // The output variables are shown only: grey fields that are never marked.
    txtNvo.forEach([](int, ui::TextBox& box) { box.setBackColor(ui::vbScrollBars); });
    // The designed captions are German; the language applied on load replaces them.
    applyDesignedCaptions(*this, text::kMainWindowSelector);
}

fMain::~fMain() = default;

netdb::ObjectServer& fMain::wcxOS() { return *wcxOSShared(); }

std::shared_ptr<netdb::ObjectServer> fMain::wcxOSShared() {
    load();
    return wcxOS_;
}

}  // namespace editor
