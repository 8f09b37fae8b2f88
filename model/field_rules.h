#pragma once
// The editing rules of the editor's value fields, free of any control: how each txtnci row is
// handled when its text changes, which keys each field accepts, and the step and range of each
// spinner. The key filters themselves are in key_filter.h, stepping and clamping in
// spinner_step.h.

#include <optional>

namespace model {

// The Change handling of txtnci(row): which friendlier control the row's text drives.
enum class RowKind {
    Plain,       // a number typed in its own field; empty becomes "0", compared as numbers
    FanStages,   // row 2, cmb_display(99)
    LongPress,   // row 6, the four times txtNcielement(16 to 19)
    DiConfig,    // row 10, the button functions of all channels (txtNcielement(0 to 8))
    ReceiveLed,  // row 11, bits 0 and 1 in cmb_display(100)
    Sunblind,    // rows 12 to 15, cmb_basic_nci(row), txtNcielement(row) and (row + 8)
    NvType1,     // 20 + 9c, the type of nvoMultiOut_1 in cmb_display(81 + c)
    NvType2,     // 21 + 9c, the type of nvoMultiOut_2 in cmb_display(90 + c)
    SensorId,    // 22 + 9c, shown in lbl_sensorID(22 + 9c)
    DeviceType,  // 23 + 9c, cmb_display(72 + c)
};
RowKind rowKind(int row);

// The keys a field lets through (Backspace passes in every group).
enum class KeyGroup {
    SignedDecimal,  // digits, the decimal separator, "-"
    Decimal,        // digits, the decimal separator
    Digits,         // digits only
    AnyKey,         // every key (the element fields txtNcielement)
    NvInput,        // the input variables txtNvi: digits, separator once, blanks, "-"
};
KeyGroup nciKeyGroup(int row);
inline constexpr KeyGroup elementKeyGroup(int /*element*/) { return KeyGroup::AnyKey; }
inline constexpr KeyGroup nviKeyGroup(int /*row*/) { return KeyGroup::NvInput; }

// A spinner's step and its limits, which also bound the field's text when the field is left.
struct Spinner {
    double step;
    double low;
    double high;
    bool operator==(const Spinner&) const = default;
};

// UpD_nci(row), stepping txtnci(row); none for the hidden rows.
std::optional<Spinner> nciSpinner(int row);
// UpD_basic_nci(element), stepping txtNcielement(element): elements 12 to 18 and 20 to 23.
std::optional<Spinner> elementSpinner(int element);

// The longest text a value field keeps: 6 characters for the plain txtnci rows, 5 for the
// sun-blind setting and rotation elements (12 to 15, 20 to 23), 4 for the long-press times (16 to
// 19); 0 means no limit.
inline constexpr int kNciMaxLength = 6;
int elementMaxLength(int element);

// The long-press times (elements 16 to 19) are at most this number of seconds.
inline constexpr double kLongPressMax = 10;

// Whether an emptied field becomes "0": the plain txtnci rows and the elements 12 to 23.
bool nciEmptyBecomesZero(int row);
bool elementEmptyBecomesZero(int element);

}  // namespace model
