/*
 * Maps cmb_display indices to a channel's button lists, codes to modes and functions and back, and
 * reads or writes the codes as hexadecimal bytes of an element through HexByteRead and
 * HexByteWrite. A code splits into a mode by blocks of 16 and a position inside that mode's block
 * in kButtonModes.
 */
#include "model/button_codes.h"

#include "model/catalogue.h"
#include "model/value_text.h"
#include "platform/core/error.h"
#include "text/texts.h"

namespace model {

namespace {

// Codes from this value on belong to no mode.
constexpr int kFirstUnassignedCode = 100;

bool validMode(int mode) { return mode >= 0 && mode < static_cast<int>(kButtonModes.size()); }

}  // namespace

std::optional<ButtonList> buttonListOf(int cmbDisplayIndex) {
    // The upper bound is modeListIndex(0, 4) = 72. Index 29: inButton 11, channel 11 % 9 = 2,
    // button 29 / 18 = 1, function list since 11 >= 9; functionListIndex(2, 1) is 29 again.
    if (cmbDisplayIndex < 0 || cmbDisplayIndex >= modeListIndex(0, kButtonCount)) return {};
    const int inButton = cmbDisplayIndex % 18;
    return ButtonList{inButton % kChannelCount, cmbDisplayIndex / 18, inButton >= kChannelCount};
}

std::vector<std::string> functionListTexts(int mode) {
    std::vector<std::string> texts;
    if (!validMode(mode)) return texts;
    const ButtonMode& m = kButtonModes[static_cast<std::size_t>(mode)];
    // Texts are indexed by code, so mode 2 lists the texts of codes 0x10 to 0x19.
    for (int code = m.baseCode; code < m.baseCode + m.count; ++code)
        texts.push_back(text::ButtonFunctionTexts[static_cast<std::size_t>(code)]);
    return texts;
}

std::optional<int> buttonCode(int mode, int function) {
    if (!validMode(mode)) return std::nullopt;
    const ButtonMode& m = kButtonModes[static_cast<std::size_t>(mode)];
    if (function < 0 || function >= m.count) return std::nullopt;
    return m.baseCode + function;
}

std::optional<std::string> encodeButton(std::string_view element, int button, int mode,
                                        int function) {
    const auto code = buttonCode(mode, function);
    if (!code) return std::nullopt;
    return HexByteWrite(element, button, *code);
}

ButtonDecoding decodeCode(int64_t code) {
    if (code < 0 || code >= kFirstUnassignedCode) return {ButtonDecoding::Kind::Unassigned, code};
    // Code 5 gives mode 5 / 16 + 1 = 1 and function 5 - 1 = 4. Code 0x1C gives mode 2 and function
    // 12, beyond the block of 10, so OutsideMode. Codes below 100 reach mode 7 at most.
    const int mode = code == 0 ? 0 : static_cast<int>(code / 16) + 1;
    const ButtonMode& m = kButtonModes[static_cast<std::size_t>(mode)];
    const int function = static_cast<int>(code) - m.baseCode;
    const auto kind =
        function < m.count ? ButtonDecoding::Kind::Function : ButtonDecoding::Kind::OutsideMode;
    return {kind, code, mode, function};
}

std::vector<ButtonDecoding> decodeElement(std::string_view element) {
    std::vector<ButtonDecoding> buttons;
    for (int b = 0; b < kButtonCount; ++b) {
        std::optional<int64_t> code;
        try {
            code = HexByteRead(element, b);
        } catch (const platform::Error&) {
            // Buttons before the missing byte stay decoded.
            break;  // no such byte: this and the following buttons keep their lists
        }
        buttons.push_back(decodeCode(*code));
        // Decoding stops after this entry, so the following buttons keep their lists.
        if (buttons.back().kind == ButtonDecoding::Kind::OutsideMode) break;
    }
    return buttons;
}

}  // namespace model
