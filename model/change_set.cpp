/*
 * Keeps the set of marked editor fields and reports each real change of a mark to the observer.
 * check() compares a row's text with the catalogue's device value by compareRule() and passes the
 * result to setRowMark(), which also marks the companions() that the row kind selects. set() is
 * the only code that edits marked_, and it calls the observer only when the set actually changed.
 * markedRows() filters marked_ down to rows below the catalogue's current counts, and the apply,
 * cancel and enabled queries all read from that list, so companions never count. apply() and
 * cancel() write or read the catalogue row through deviceValue() and then clear the row's marks.
 */
#include "model/change_set.h"

#include "model/field_rules.h"
#include "model/number_text.h"
#include "platform/core/error.h"

namespace model {

namespace {

bool isRow(const Field& field) {
    // Only these two controls index catalogue tables; every other control is a companion with no
    // device value of its own.
    return field.control == Control::txtnci || field.control == Control::txtNvi;
}

void requireRow(const Field& field) {
    if (!isRow(field))
        throw platform::Error(platform::errc::kInvalidValue, "mbx_model",
                              "Only txtnci and txtNvi fields have a device value");
}

// Inclusive on both ends: first 16 and last 19 append four fields, 16 to 19; a last below first
// appends nothing.
void appendRange(std::vector<Field>& fields, Control control, int first, int last) {
    for (int i = first; i <= last; ++i) fields.push_back({control, i});
}

}  // namespace

std::vector<Field> companions(int row) {
    // Position of a per-channel row, counted in blocks of kCpRowsPerChannel from
    // kFirstChannelCpRow; only the NvType and DeviceType cases use it.
    const int channel = (row - kFirstChannelCpRow) / kCpRowsPerChannel;
    std::vector<Field> fields;
    switch (rowKind(row)) {
        case RowKind::Plain:
            break;
        case RowKind::FanStages:
            fields.push_back(cmb_display(99));
            break;
        case RowKind::LongPress:
            appendRange(fields, Control::txtNcielement, 16, 19);
            break;
        case RowKind::DiConfig:
            appendRange(fields, Control::txtNcielement, 0, kChannelCount - 1);
            appendRange(fields, Control::cmb_display, 0, 71);
            break;
        case RowKind::ReceiveLed:
            fields.push_back(cmb_display(100));
            break;
        case RowKind::Sunblind:
            // Assigns the whole list instead of appending: the function list at the row's own
            // index and two element fields, at row and row + 8, so row 12 gives cmb_basic_nci(12),
            // txtNcielement(12) and txtNcielement(20).
            fields = {cmb_basic_nci(row), txtNcielement(row), txtNcielement(row + 8)};
            break;
        case RowKind::NvType1:
            fields.push_back(cmb_display(81 + channel));
            break;
        case RowKind::NvType2:
            fields.push_back(cmb_display(90 + channel));
            break;
        case RowKind::SensorId:
            fields.push_back(lbl_sensorID(row));
            break;
        case RowKind::DeviceType:
            fields.push_back(cmb_display(72 + channel));
            break;
    }
    return fields;
}

// requireRow throws before rowKind is consulted, so companions never get a rule; txtNvi rows
// always end at Text.
CompareRule compareRule(Field row) {
    requireRow(row);
    if (row.control == Control::txtnci && rowKind(row.index) == RowKind::Plain)
        return CompareRule::Number;
    if (row.control == Control::txtnci && rowKind(row.index) == RowKind::LongPress)
        return CompareRule::List;
    return CompareRule::Text;
}

ChangeSet::ChangeSet(Catalogue& catalogue, const Environment& environment)
    : catalogue_(catalogue), environment_(environment) {}

// The returned reference lets apply() overwrite the catalogue value in place and lets cancel()
// hand back the stored string itself.
std::string& ChangeSet::deviceValue(const Field& row) {
    requireRow(row);
    if (row.control == Control::txtnci) return catalogue_.CpTable[row.index].CpValue;
    return catalogue_.NviTable[row.index].NviValue;
}

bool ChangeSet::check(const Field& row, std::string_view text) {
    const std::string& device = deviceValue(row);
    const std::string_view separator = environment_.DecimalSeparator;
    auto withoutLastSemicolon = [](std::string_view t) {
        return t.ends_with(';') ? t.substr(0, t.size() - 1) : t;
    };
    // Starts as the exact, case-sensitive comparison, which the Text rule keeps; the other two
    // rules overwrite it.
    bool differs = text != device;
    switch (compareRule(row)) {
        case CompareRule::Number:
            // Both sides are parsed with the current DecimalSeparator, so under "," the texts "5"
            // and "5,0" give equal numbers and no mark.
            differs = numberFromText(text, separator) != numberFromText(device, separator);
            break;
        case CompareRule::List:
            // Removes at most one trailing ';' per side: "1;2;3;4;" equals "1;2;3;4", but
            // "1;2;3;4;;" still differs from it.
            differs = withoutLastSemicolon(text) != withoutLastSemicolon(device);
            break;
        case CompareRule::Text:
            break;
    }
    // Marks follow the comparison both ways: an equal text clears the row and the companions it
    // carries.
    setRowMark(row, differs);
    return differs;
}

void ChangeSet::setMark(const Field& field, bool marked) { set(field, marked); }

void ChangeSet::setRowMark(const Field& row, bool marked) {
    requireRow(row);
    set(row, marked);
    // txtNvi rows have no companions, so only the row's own mark changes.
    if (row.control != Control::txtnci) return;
    // Clearing still walks this row's companions, so one apply or cancel removes every element and
    // list mark together.
    if (marked && row.index == kCpDiConfigRow) return;  // its companions carry their own marks
    for (const Field& companion : companions(row.index)) set(companion, marked);
}

void ChangeSet::markDiConfigFromElements() {
    bool any = false;
    // The row mark is set through set(), not setRowMark(), so the companions keep the marks they
    // were given one by one.
    for (int c = 0; c < kChannelCount; ++c) any = any || isMarked(txtNcielement(c));
    set(txtnci(kCpDiConfigRow), any);
}

std::vector<Field> ChangeSet::markedRows() const {
    // Fields are ordered by control, then index: property rows in catalogue order, then inputs.
    std::vector<Field> rows;
    for (const Field& field : marked_) {
        // Companions map to a count of 0 and are always dropped; rows at or beyond the current
        // count stay in marked_ but are not reported.
        const int count = field.control == Control::txtnci   ? catalogue_.CpCount
                          : field.control == Control::txtNvi ? catalogue_.NviCount
                                                             : 0;
        if (field.index < count) rows.push_back(field);
    }
    return rows;
}

std::vector<int> ChangeSet::markedCpRows() const {
    std::vector<int> rows;
    for (const Field& field : markedRows())
        if (field.control == Control::txtnci) rows.push_back(field.index);
    return rows;
}

std::vector<int> ChangeSet::markedNviRows() const {
    std::vector<int> rows;
    for (const Field& field : markedRows())
        if (field.control == Control::txtNvi) rows.push_back(field.index);
    return rows;
}

// Builds the filtered list on each call, so a marked row beyond CpCount or NviCount does not
// enable the buttons.
bool ChangeSet::applyEnabled() const { return !markedRows().empty(); }

void ChangeSet::apply(const Field& row, std::string value) {
    // Writes before clearing, so the observer sees the marks drop only after the catalogue holds
    // the new value.
    deviceValue(row) = std::move(value);
    setRowMark(row, false);
}

const std::string& ChangeSet::cancel(const Field& row) {
    // The reference stays valid across setRowMark, which touches only marked_, not the catalogue.
    const std::string& device = deviceValue(row);
    setRowMark(row, false);
    return device;
}

void ChangeSet::applyAll(const TextOf& textOf) {
    // Iterates the returned copy, so marks cleared inside apply() do not disturb the loop; textOf
    // is called once per row.
    for (const Field& row : markedRows()) apply(row, textOf(row));
}

void ChangeSet::cancelAll(const SetText& setText) {
    // cancel() runs before setText, so each field receives the device value after its marks are
    // already cleared.
    for (const Field& row : markedRows()) setText(row, cancel(row));
}

// Goes through set() so the observer hears of every mark that disappears; each pass erases the
// first element, so the loop ends.
void ChangeSet::reset() {
    while (!marked_.empty()) set(*marked_.begin(), false);
}

void ChangeSet::set(Field field, bool marked) {  // by value: the field may live in marked_
    // insert().second and a nonzero erase count are true only when the set changed, which keeps
    // repeated calls silent.
    const bool changed = marked ? marked_.insert(field).second : marked_.erase(field) > 0;
    if (changed && observer_) observer_(field, marked);
}

}  // namespace model
