#pragma once
// Change marks: which editor fields show a value that differs from the device's value.
//
// The device's value is the catalogue row's CpValue (txtnci rows) or NviValue (txtNvi rows); the
// change set keeps no copy of it and none of the field texts, only the marks. The controls own
// their texts: the editor passes a field's text in when it wants a comparison, and receives the
// device's value back when it cancels.
//
// Two kinds of field carry marks:
// - rows: txtnci(r) and txtNvi(n). Only rows decide whether cmdApply and cmdCancel are enabled.
// - companions: the friendlier controls that show a row's value (element fields, selection lists,
//   the sensor-ID label). They are painted like their row and never count for apply/cancel.
//
// Every change of a mark is reported once to the observer, which paints the control (the
// editor's change marks). Setting a mark to the state it already has reports nothing.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/catalogue.h"
#include "model/environment.h"

namespace model {

// The control arrays of fMain that carry change marks, named like the arrays. Output fields
// (txtNvo) are never marked and have no entry.
enum class Control { txtnci, txtNvi, txtNcielement, cmb_display, cmb_basic_nci, lbl_sensorID };

// One element of a control array.
struct Field {
    Control control;
    int index;
    auto operator<=>(const Field&) const = default;
};

constexpr Field txtnci(int row) { return {Control::txtnci, row}; }
constexpr Field txtNvi(int row) { return {Control::txtNvi, row}; }
constexpr Field txtNcielement(int element) { return {Control::txtNcielement, element}; }
constexpr Field cmb_display(int index) { return {Control::cmb_display, index}; }
constexpr Field cmb_basic_nci(int index) { return {Control::cmb_basic_nci, index}; }
constexpr Field lbl_sensorID(int index) { return {Control::lbl_sensorID, index}; }

// The controls besides txtnci(row) that show the same property, in array order; empty for rows
// edited in their own field. Clearing a row's mark clears all of them. Marking a row marks them
// too, except for row 10: its element fields and button lists are marked one by one, by element
// and by button, and txtnci(10) follows them (ChangeSet::markDiConfigFromElements).
std::vector<Field> companions(int row);

// How a row's text is compared with the device's value. Plain numeric rows compare the numbers
// (a text 5 equals a device value 5,0). The long-press times of row 6 compare their texts with
// one trailing ";" left out on either side: the editor writes each time followed by ";", the
// service formats the list without the last one. Every other row, and every input variable,
// compares the texts exactly and case-sensitively.
enum class CompareRule { Number, List, Text };
CompareRule compareRule(Field row);

class ChangeSet {
  public:
    using Observer = std::function<void(const Field& field, bool marked)>;
    using TextOf = std::function<std::string(const Field& row)>;
    using SetText = std::function<void(const Field& row, const std::string& deviceValue)>;

    // Compares with the catalogue's device values and the environment's DecimalSeparator as they
    // are at the time of each call.
    ChangeSet(Catalogue& catalogue, const Environment& environment);

    void setObserver(Observer observer) { observer_ = std::move(observer); }

    // Compares `text` with the device's value of `row` (txtnci or txtNvi) by the row's rule and
    // sets or clears the mark of the row and of the companions marked with it. Returns the mark.
    // Throws platform::Error, changing no mark, when a number rule meets a text or device value
    // that is no number.
    bool check(const Field& row, std::string_view text);

    // Sets or clears one field's mark without comparing (a companion marked on its own, a mark
    // kept or dropped by a transfer or a learn-in).
    void setMark(const Field& field, bool marked);
    // Sets or clears the mark of a row together with its companions (see companions()).
    void setRowMark(const Field& row, bool marked);
    // txtnci(10) is marked exactly when one of the element fields txtNcielement(0 to 8) is.
    void markDiConfigFromElements();

    bool isMarked(const Field& field) const { return marked_.contains(field); }

    // The marked property rows below CpCount, and the marked input rows below NviCount, in
    // catalogue order.
    std::vector<int> markedCpRows() const;
    std::vector<int> markedNviRows() const;

    // Whether cmdApply and cmdCancel are enabled: some txtnci(r), r < CpCount, or txtNvi(n),
    // n < NviCount, is marked. Companions do not count.
    bool applyEnabled() const;

    // After writing a row: the device's value becomes `value` (the field's text or the value read
    // back) and the row's marks are cleared.
    void apply(const Field& row, std::string value);
    // Throws a row's change away: clears its marks and returns the device's value, which the
    // caller puts into the field.
    const std::string& cancel(const Field& row);

    // apply() for every marked row, property rows first, each with the value textOf returns.
    void applyAll(const TextOf& textOf);
    // cancel() for every marked row, property rows first, handing each device value to setText.
    void cancelAll(const SetText& setText);

    // Clears every mark (a device is opened).
    void reset();

  private:
    std::string& deviceValue(const Field& row);
    std::vector<Field> markedRows() const;
    void set(Field field, bool marked);

    Catalogue& catalogue_;
    const Environment& environment_;
    std::set<Field> marked_;
    Observer observer_;
};

}  // namespace model
