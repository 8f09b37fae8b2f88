#pragma once
// The pieces the page files build their rows from: a label, a value field with its spinner, a
// selection list, a hidden value field, each placed in a frame (or on a tab page) in twips. The
// controls are created as they are placed, so their tab order follows the rows.

#include <span>
#include <string>
#include <vector>

#include "editor/fmain.h"

namespace editor::layout {

// Measures of one row (twips).
inline constexpr int kRowPitch = 420;
inline constexpr int kFieldHeight = 330;
inline constexpr int kLabelHeight = 255;
inline constexpr int kLabelDrop = 45;  // a label's top below its field's top
inline constexpr int kSpinnerWidth = 255;
inline constexpr int kFrameTop = 300;  // the first row below a frame's caption
inline constexpr int kFrameMargin = 180;
// The first row of a tab page, below the tabs.
inline constexpr int kPageTop = 480;

// A container and, for a tab page, its page number.
struct Box {
    ui::Control& container;
    int page = -1;
};

void place(ui::Control& control, Box box, int left, int top, int width, int height);

ui::Frame& frame(ui::Frame& f, Box box, int left, int top, int width, int height);
ui::Label& label(fMain& form, int lblNc, Box box, int left, int top, int width,
                 const std::string& caption = {});
// txtnci(row) with UpD_nci(row) at its right edge.
ui::TextBox& valueField(fMain& form, int row, Box box, int left, int top, int width);
// txtNcielement(element), with UpD_basic_nci(element) when `spinner`.
ui::TextBox& elementField(fMain& form, int element, Box box, int left, int top, int width,
                          bool spinner);
// cmb_display(index) with its entries (the designed ones of the language table are added by
// the designed captions).
ui::ComboBox& displayList(fMain& form, int index, Box box, int left, int top, int width,
                          const std::vector<std::string>& entries = {});
// A value field that only carries a value: txtnci(row), never shown.
ui::TextBox& hiddenField(ui::ControlArray<ui::TextBox>& array, int index, Box box);

// One row of a frame: the label, the CpTable row and how the row is edited.
enum class Edit {
    Spinner,  // txtnci(row) with UpD_nci(row)
    List,     // cmb_display(list); txtnci(row) hidden
};
struct Row {
    int label;
    int row;
    Edit edit;
    int list = -1;
};
// Where a frame's rows put their label and their field or list.
struct Columns {
    int labelLeft;
    int labelWidth;
    int fieldLeft;
    int fieldWidth;
    int listWidth;
};
// Builds the rows from `top` down, one per kRowPitch; returns the top of the next row.
int rows(fMain& form, Box box, std::span<const Row> table, Columns columns, int top);

// The height of a frame holding `count` rows.
constexpr int frameHeight(int count) { return kFrameTop + count * kRowPitch + 120; }

}  // namespace editor::layout
