/*
 * Places the editor's controls. Each helper loads a control-array element by index, sets its
 * container and tab page, and moves it in twips. place does this for a single control; frame,
 * label, valueField, elementField, displayList and hiddenField build on it. rows walks a table and
 * moves down one kRowPitch per row, so controls are created in the order they are placed.
 */
#include "editor/page_layout.h"

namespace editor::layout {

void place(ui::Control& control, Box box, int left, int top, int width, int height) {
    control.setContainer(box.container, box.page);
    control.move(left, top, width, height);
}

ui::Frame& frame(ui::Frame& f, Box box, int left, int top, int width, int height) {
    place(f, box, left, top, width, height);
    return f;
}

ui::Label& label(fMain& form, int lblNc, Box box, int left, int top, int width,
                 const std::string& caption) {
    auto& l = form.lblNc.load(lblNc);
    // The label sits kLabelDrop lower and is shorter than its field. With top 300, the label spans
    // 345 to 600, and a field at the same top spans 300 to 630.
    place(l, box, left, top + kLabelDrop, width, kLabelHeight);
    // An empty caption leaves the label's current caption unchanged.
    if (!caption.empty()) l.setCaption(caption);
    return l;
}

ui::TextBox& valueField(fMain& form, int row, Box box, int left, int top, int width) {
    auto& field = form.txtnci.load(row);
    // The spinner's width is taken out of `width`. With width 1320 the field is 1065 wide and the
    // spinner starts at left + 1065, so the pair fills exactly `width`.
    place(field, box, left, top, width - kSpinnerWidth, kFieldHeight);
    auto& spinner = form.UpD_nci.load(row);
    place(spinner, box, left + width - kSpinnerWidth, top, kSpinnerWidth, kFieldHeight);
    spinner.setBuddyControl(field.path());
    return field;
}

ui::TextBox& elementField(fMain& form, int element, Box box, int left, int top, int width,
                          bool spinner) {
    auto& field = form.txtNcielement.load(element);
    // Without a spinner, the element field takes the whole width.
    place(field, box, left, top, spinner ? width - kSpinnerWidth : width, kFieldHeight);
    if (spinner) {
        auto& s = form.UpD_basic_nci.load(element);
        place(s, box, left + width - kSpinnerWidth, top, kSpinnerWidth, kFieldHeight);
        s.setBuddyControl(field.path());
    }
    return field;
}

ui::ComboBox& displayList(fMain& form, int index, Box box, int left, int top, int width,
                          const std::vector<std::string>& entries) {
    auto& list = form.cmb_display.load(index);
    place(list, box, left, top, width, kFieldHeight);
    for (const auto& entry : entries) list.addItem(entry);
    return list;
}

ui::TextBox& hiddenField(ui::ControlArray<ui::TextBox>& array, int index, Box box) {
    auto& field = array.load(index);
    // The hidden field only carries a value: it is invisible, kept out of the tab order and parked
    // at the container's origin.
    place(field, box, 0, 0, 600, kFieldHeight);
    field.setVisible(false);
    field.setTabStop(false);
    return field;
}

int rows(fMain& form, Box box, std::span<const Row> table, Columns columns, int top) {
    for (const Row& r : table) {
        label(form, r.label, box, columns.labelLeft, top, columns.labelWidth);
        if (r.edit == Edit::Spinner) {
            // Spinner rows ignore `list` and listWidth. List rows show cmb_display(r.list) and
            // keep txtnci(r.row) hidden beside it.
            valueField(form, r.row, box, columns.fieldLeft, top, columns.fieldWidth);
        } else {
            displayList(form, r.list, box, columns.fieldLeft, top, columns.listWidth);
            hiddenField(form.txtnci, r.row, box);
        }
        top += kRowPitch;
    }
    // Five rows starting at 300 return 300 + 5 × 420 = 2400.
    return top;
}

}  // namespace editor::layout
