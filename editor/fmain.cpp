#include "editor/fmain.h"

#include "platform/netdb/object_server.h"

namespace editor {

fMain::fMain() : ui::Form("fMain"), wcxOS_(std::make_shared<netdb::ObjectServer>()) {
    setWidth(13500);
    setHeight(9600);
    // The value fields of the catalogue rows: hidden until the pages place them.
    for (auto* array : {&txtnci, &txtNvi, &txtNvo}) {
        const int rows = array == &txtnci ? kCpRows : array == &txtNvi ? kNviRows : kNvoRows;
        array->loadRange(0, rows - 1);
        array->forEach([](int, ui::TextBox& box) { box.setVisible(false); });
    }
    RTHinweis.setVisible(false);  // shown once the window's layout places it
}

fMain::~fMain() = default;

netdb::ObjectServer& fMain::wcxOS() { return *wcxOSShared(); }

std::shared_ptr<netdb::ObjectServer> fMain::wcxOSShared() {
    load();
    return wcxOS_;
}

}  // namespace editor
