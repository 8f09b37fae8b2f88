#pragma once
// The key filters of the editor's value fields, applied to a key before it takes effect.
//
// A KeyPress handler of fMain runs them in two steps:
//   1. if marksEarly(...), mark the field from its text before the key (ChangeSet::check);
//   2. filterKey(...) with the field's mark as it then is, and apply the outcome.

#include <string_view>

#include "model/field_rules.h"

namespace model {

// Where the focus moves after a key.
enum class FocusMove { Stay, ToDeviceSelection /* cmdGerAuswahl */, ToApply /* cmdApply */ };

struct KeyOutcome {
    int keyAscii = 0;          // the key that takes effect; 0 when it is discarded
    bool limitLength = false;  // limit the field to kNciMaxLength characters
    FocusMove focus = FocusMove::Stay;
    bool operator==(const KeyOutcome&) const = default;
};

// Whether the key marks the field early from its text before the key: for txtnci rows a key the
// group accepts (Backspace included) while the text holds no decimal separator; for input
// variables every key. The element fields never mark on a key.
bool marksEarly(KeyGroup group, int keyAscii, std::string_view textBefore,
                std::string_view decimalSeparator);

// The key filter of a field of `group` for `keyAscii` typed into `textBefore`. `marked` is the
// field's mark after the early mark; only an input variable's Enter depends on it.
//
// txtnci groups: an accepted key or Backspace takes effect, limiting the field to 6 characters
// while the text holds no decimal separator; Enter is discarded and moves the focus to
// cmdGerAuswahl; any other key is discarded.
// NvInput: digits, blanks, "-", Backspace and the separator key take effect, the separator only
// while the text does not hold DecimalSeparator yet; Enter moves the focus to cmdApply in a
// marked field and becomes Tab in an unmarked one; any other key is discarded.
// AnyKey: every key takes effect.
KeyOutcome filterKey(KeyGroup group, int keyAscii, std::string_view textBefore,
                     std::string_view decimalSeparator, bool marked);

}  // namespace model
