/*
 * Shows property-row texts in the lists and element fields of the form. Numeric rows are parsed
 * with the decimal separator and turned into a list position. selectIf leaves a list as it is when
 * the model finds no position. Multi-part rows are split, and the parts that exist are shown
 * before a text with too few parts throws, so a partial text still shows what it can.
 */
#include "editor/row_controls.h"

#include <string>
#include <vector>

#include "model/composites.h"
#include "model/display_tables.h"
#include "model/number_text.h"
#include "model/value_text.h"
#include "platform/core/error.h"

namespace editor {
namespace {

void selectIf(ui::ComboBox& list, std::optional<int> position) {
    if (position) list.setListIndex(*position);
}

[[noreturn]] void notOfTheForm(std::string_view text, std::string_view what) {
    throw platform::Error(platform::errc::kInvalidValue, "mbx_editor",
                          "\"" + std::string(text) + "\" is no " + std::string(what));
}

}  // namespace

void showFanStages(fMain& form, std::string_view text, std::string_view separator) {
    selectIf(form.cmb_display[kFanStageList],
             model::fanStagePosition(model::numberFromText(text, separator)));
}

void showDeviceType(fMain& form, int channel, std::string_view text, std::string_view separator) {
    selectIf(form.cmb_display[kDeviceTypeList + channel],
             model::deviceTypePosition(model::numberFromText(text, separator)));
}

void showReceiveLed(fMain& form, std::string_view text) {
    // Each bit must come back as exactly "0" or "1". Anything else throws before the list is
    // touched.
    const std::string bit0 = model::StateBit(text, false, 0);
    const std::string bit1 = model::StateBit(text, false, 1);
    auto isBit = [](const std::string& d) { return d == "0" || d == "1"; };
    if (!isBit(bit0) || !isBit(bit1)) notOfTheForm(text, "state value");
    selectIf(form.cmb_display[kReceiveLedList],
             model::receiveLedPosition(bit0 == "1", bit1 == "1"));
}

void showLongPressTimes(fMain& form, std::string_view text) {
    const auto times = model::splitParts(text, ';');
    // Up to four times go into consecutive elements from kFirstLongPressElement, and any further
    // parts are ignored. For example, "1;2;3" fills three elements and then throws.
    for (std::size_t i = 0; i < 4 && i < times.size(); ++i)
        form.txtNcielement[kFirstLongPressElement + static_cast<int>(i)].setText(times[i]);
    if (times.size() < 4) notOfTheForm(text, "set of four long-press times");
}

void showSunblind(fMain& form, int row, std::string_view text, int keepElement) {
    const auto parts = model::splitParts(text, ' ');
    // Part 0 is the function, part 1 goes to element `row` and part 2 to `row +
    // kRotationElementOffset`. An element equal to keepElement is skipped, so the user's typing
    // there is not overwritten.
    for (int part : {1, 2}) {
        const int element = part == 1 ? row : row + kRotationElementOffset;
        if (static_cast<std::size_t>(part) < parts.size() && element != keepElement)
            form.txtNcielement[element].setText(parts[static_cast<std::size_t>(part)]);
    }
    // A negative position leaves the function list as it was.
    if (int p = model::sunblindFunctionPosition(parts[0]); p >= 0)
        form.cmb_basic_nci[row].setListIndex(p);
    // The throw comes after the elements and the list are updated, so those updates stay in place.
    if (parts.size() < 3) notOfTheForm(text, "sun-blind setting");
}

void showNvType(fMain& form, int channel, bool second, std::string_view text) {
    const auto& entries = second ? model::kNvType2Entries : model::kNvType1Entries;
    // When the text is no known descriptor, the list keeps its text and nothing is thrown.
    if (auto name = model::nvTypeOfDescriptor(text, entries))
        form.cmb_display[(second ? kNvType2List : kNvType1List) + channel].setText(
            std::string(*name));
}

}  // namespace editor
