/*
 * Maps each txtnci row and each txtNcielement element to its editing rule. rowGroup first sorts a
 * row by its position within a channel through channelPosition, and only node-object rows
 * (position -1) go on to the second switch on the row number itself. nciKeyGroup and nciSpinner
 * both read the same RowGroup, so a row's accepted keys and its spinner always change together.
 * nciEmptyBecomesZero follows rowKind, so any row that gets no special kind counts as plain and is
 * zeroed when emptied.
 */
#include "model/field_rules.h"

#include "model/catalogue.h"

namespace model {

namespace {

// Position j (0 to 8) of a channel row within its channel, or -1 for a node-object row.
int channelPosition(int row) {
    if (row < kFirstChannelCpRow || row >= kCpRows) return -1;
    return (row - kFirstChannelCpRow) % kCpRowsPerChannel;
}

// rowKind tests this only after channel positions 3 to 6, so a row at one of those positions is
// never a sun-blind row.
bool isSunblindRow(int row) { return row >= 12 && row <= 15; }

// The editing rule of one group of txtnci rows.
struct RowGroup {
    KeyGroup keys;
    std::optional<Spinner> spinner;
};

// Digit keys and no spinner: used for channel positions 3 to 6 and for every node row that has no
// case of its own below.
constexpr RowGroup kHidden{KeyGroup::Digits, std::nullopt};

// Only case -1 breaks out of the channel switch, so the row numbers in the second switch apply
// only to rows outside the channel range.
RowGroup rowGroup(int row) {
    switch (channelPosition(row)) {
        case 0:  // SCPTminRnge
        case 1:  // SCPTmaxRnge: negative values only through the spinner
            return {KeyGroup::Digits, Spinner{1, -100, 100}};
        case 2:  // SCPTtempOffset
            return {KeyGroup::SignedDecimal, Spinner{0.1, -10, 10}};
        case 7:  // SCPTmaxOut
            return {KeyGroup::Decimal, Spinner{1, 0, 100}};
        case 8:  // SCPTmaxSendTime of the channel
            return {KeyGroup::Digits, Spinner{1, 0, 6500}};
        case -1:
            break;
        default:  // types, sensor ID, device type
            return kHidden;
    }
    switch (row) {
        case 0:  // UCPTspMinValue
        case 1:  // UCPTspMaxValue
            return {KeyGroup::SignedDecimal, Spinner{0.1, -10, 10}};
        case 7:  // SCPTminSendTime
            return {KeyGroup::Decimal, Spinner{0.1, 0, 6500}};
        case 8:  // SCPTstepValue
            return {KeyGroup::Decimal, Spinner{0.5, 0, 6500}};
        case 9:  // UCPTreverseDelay
            return {KeyGroup::Decimal, Spinner{1, 0, 6500}};
        case 3:   // SCPTbypassTime
        case 4:   // UCPTenoceanRcvTm
        case 5:   // SCPTmaxSendTime
        case 16:  // SCPTdriveTime
            return {KeyGroup::Digits, Spinner{1, 0, 6500}};
        default:
            return kHidden;
    }
}

}  // namespace

// Unlike rowGroup, every channel position other than 3 to 6 breaks out of the first switch and is
// then matched by its row number like a node row, ending as Plain when no case fits.
RowKind rowKind(int row) {
    switch (channelPosition(row)) {
        case 3:
            return RowKind::NvType1;
        case 4:
            return RowKind::NvType2;
        case 5:
            return RowKind::SensorId;
        case 6:
            return RowKind::DeviceType;
        default:
            break;
    }
    if (isSunblindRow(row)) return RowKind::Sunblind;
    switch (row) {
        case 2:
            return RowKind::FanStages;
        case 6:
            return RowKind::LongPress;
        case kCpDiConfigRow:
            return RowKind::DiConfig;
        case 11:
            return RowKind::ReceiveLed;
        default:
            return RowKind::Plain;
    }
}

KeyGroup nciKeyGroup(int row) { return rowGroup(row).keys; }

std::optional<Spinner> nciSpinner(int row) { return rowGroup(row).spinner; }

// Elements 12 to 15 step by 0.5, 16 to 18 by 0.1 and 20 to 23 by 1, all from 0 to 100; element 19
// and every element below 12 have no spinner.
std::optional<Spinner> elementSpinner(int element) {
    if (element >= 12 && element <= 15) return Spinner{0.5, 0, 100};  // sun-blind setting
    if (element >= 16 && element <= 18) return Spinner{0.1, 0, 100};  // long-press times
    if (element >= 20 && element <= 23) return Spinner{1, 0, 100};    // sun-blind rotation
    return std::nullopt;
}

// The ranges overlap, so the 16-to-19 test must come first; with the tests swapped the long-press
// times would get 5 characters. Example: element 17 gives 4, element 20 gives 5, element 5 gives 0
// (no limit).
int elementMaxLength(int element) {
    if (element >= 16 && element <= 19) return 4;
    if (element >= 12 && element <= 23) return 5;
    return 0;
}

// Follows rowKind, so every row that drives another control (fan stages, sun-blind, types, sensor
// ID and the others) keeps an empty text.
bool nciEmptyBecomesZero(int row) { return rowKind(row) == RowKind::Plain; }

// This range includes element 19, which has no spinner but still becomes "0" when emptied.
bool elementEmptyBecomesZero(int element) { return element >= 12 && element <= 23; }

}  // namespace model
