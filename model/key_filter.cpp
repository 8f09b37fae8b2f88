/*
 * Decides, for each key group, whether a typed key takes effect and where the focus goes next. The
 * txtnci groups use nciAccepts both in marksEarly and in filterKey, so a key that marks the field
 * early is exactly a key that filterKey lets through. NvInput has its own rules in nvInputKey, and
 * AnyKey passes every key. The separator is matched in two ways: as the key that types it
 * (separatorKey) and as text already in the field (holdsSeparator).
 */
#include "model/key_filter.h"

#include <string>

#include "model/key_codes.h"
#include "model/number_text.h"

namespace model {

namespace {

bool isDigit(int key) { return key >= '0' && key <= '9'; }

bool holdsSeparator(std::string_view text, std::string_view separator) {
    // An empty separator is replaced by the default one, because find with an empty view always
    // matches at 0 and would count every text as holding a separator.
    if (separator.empty()) separator = kDefaultDecimalSeparator;
    return text.find(separator) != std::string_view::npos;
}

// Whether a txtnci key group lets the key through (Backspace passes in every group).
bool nciAccepts(KeyGroup group, int key, std::string_view separator) {
    if (key == kKeyBack || isDigit(key)) return true;
    if (group == KeyGroup::Digits) return false;
    // Only the two decimal groups get this far; they accept the separator key even when the text
    // already holds a separator, and only NvInput refuses a second one.
    if (const auto sepKey = separatorKey(separator); sepKey && key == *sepKey) return true;
    return group == KeyGroup::SignedDecimal && key == '-';
}

KeyOutcome nvInputKey(int key, std::string_view textBefore, std::string_view separator,
                      bool marked) {
    const auto sepKey = separatorKey(separator);
    // A second separator becomes key 0 and is discarded; with ",", typing "," into "1,5" gives
    // keyAscii 0.
    if (sepKey && key == *sepKey) return {holdsSeparator(textBefore, separator) ? 0 : key};
    if (isDigit(key) || key == ' ' || key == '-' || key == kKeyBack) return {key};
    // In an unmarked input field Enter becomes Tab, so the focus moves on; in a marked one Enter
    // is kept and the focus goes to cmdApply.
    if (key == kKeyReturn)
        return marked ? KeyOutcome{key, false, FocusMove::ToApply} : KeyOutcome{kKeyTab};
    return {};
}

}  // namespace

bool marksEarly(KeyGroup group, int keyAscii, std::string_view textBefore,
                std::string_view decimalSeparator) {
    switch (group) {
        case KeyGroup::AnyKey:
            return false;
        case KeyGroup::NvInput:
            return true;
        default:
            return nciAccepts(group, keyAscii, decimalSeparator) &&
                   !holdsSeparator(textBefore, decimalSeparator);
    }
}

KeyOutcome filterKey(KeyGroup group, int keyAscii, std::string_view textBefore,
                     std::string_view decimalSeparator, bool marked) {
    switch (group) {
        case KeyGroup::AnyKey:
            return {keyAscii};
        case KeyGroup::NvInput:
            return nvInputKey(keyAscii, textBefore, decimalSeparator, marked);
        default:
            if (nciAccepts(group, keyAscii, decimalSeparator))
                return {keyAscii, !holdsSeparator(textBefore, decimalSeparator)};
            if (keyAscii == kKeyReturn) return {0, false, FocusMove::ToDeviceSelection};
            return {};
    }
}

}  // namespace model
