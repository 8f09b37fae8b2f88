#pragma once
// Setting a field back to the device's value after its handling failed. The assignment runs the
// handling again; when the device's value fails as well, it must not be set back once more, so a
// row already being reset is left alone.

#include <set>

namespace editor {

template <class Reset>
void resetOnce(std::set<int>& resetting, int row, Reset reset) {
    if (!resetting.insert(row).second) return;
    struct Done {
        std::set<int>& rows;
        int row;
        ~Done() { rows.erase(row); }
    } done{resetting, row};
    reset();
}

}  // namespace editor
