#pragma once
// The push-button functions of the sensor channels: the eight modes of a button, the function
// codes each mode offers, where a button's two lists sit in cmb_display, and the reading and
// writing of the codes in an element of UCPTdiConfig (four hexadecimal bytes, byte b for button
// b + 1). The list texts are ButtonFunctionTexts, indexed by code (text/texts.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

inline constexpr int kButtonCount = 4;

// One mode of the mode list: the block of codes baseCode to baseCode + count - 1, shown in the
// function list in code order.
struct ButtonMode {
    int baseCode;
    int count;
};

// By mode position: not used, switch, dimming, blind, shutter, scene 1, scene 2, automatic.
inline constexpr std::array<ButtonMode, 8> kButtonModes{{
    {0x00, 1},
    {0x01, 8},
    {0x10, 10},
    {0x20, 4},
    {0x30, 4},
    {0x40, 16},
    {0x50, 16},
    {0x60, 2},
}};

// The mode list and the function list of button `button` (0 to 3) of channel `channel` (0 to 8).
constexpr int modeListIndex(int channel, int button) { return channel + 18 * button; }
constexpr int functionListIndex(int channel, int button) { return channel + 18 * button + 9; }

// Which button a cmb_display index 0 to 71 belongs to; none for the other lists.
struct ButtonList {
    int channel;
    int button;
    bool functionList;  // false: the mode list
    bool operator==(const ButtonList&) const = default;
};
std::optional<ButtonList> buttonListOf(int cmbDisplayIndex);

// The texts of a mode's function list, from ButtonFunctionTexts in the language last applied.
std::vector<std::string> functionListTexts(int mode);

// The code of function position `function` in mode `mode`; none when the mode is not 0 to 7 or
// the position is not one of the mode's entries (no function selected).
std::optional<int> buttonCode(int mode, int function);

// The element text with byte `button` replaced by the code of the choice, written in lower-case
// hexadecimal without leading zeros (0x4a as "4a"); none when the choice has no code. Throws
// platform::Error when the element has fewer than four bytes.
std::optional<std::string> encodeButton(std::string_view element, int button, int mode,
                                        int function);

// What the lists of one button show for the code in its byte.
struct ButtonDecoding {
    enum class Kind {
        Function,     // mode list at `mode`, function list filled and at `function`
        Unassigned,   // code 100 or more: function list empty, mode list as it was
        OutsideMode,  // code in a mode's range beyond its block (0x0A, 0x1C): function list
                      // filled for `mode` without a selection; the following buttons keep theirs
    };
    Kind kind;
    int64_t code;
    int mode = 0;
    int function = 0;
    bool operator==(const ButtonDecoding&) const = default;
};

// The mode of a code: 0 for 0, then by blocks of 16 up to 99 (< 16 switch, < 32 dimming, ...,
// < 100 automatic).
ButtonDecoding decodeCode(int64_t code);

// The buttons of an element text in order, up to the one where decoding stops: a code outside
// its mode's block is the last entry, and a missing or unreadable byte ends the list before it.
std::vector<ButtonDecoding> decodeElement(std::string_view element);

}  // namespace model
