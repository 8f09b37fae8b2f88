/*
 * Holds the constant lookup tables behind the editor's selection lists and converts between list
 * positions and stored values in both directions. kLines gives each device type its code and the
 * choices that applyTypeChoice() applies to the two NV-type lists. The small fan-stage and LED
 * tables map positions to texts or bit pairs. Each lookup returns an empty optional, not an error,
 * for a position or value with no entry.
 */
#include "model/display_tables.h"

#include <string>

namespace model {
namespace {

constexpr TypeChoice keep() { return {}; }
// other is -1 because the Select case never reads it.
constexpr TypeChoice select(int position) { return {TypeChoice::Select, position, -1}; }
// Selects `position` unless the current one is `other` or `position` already.
constexpr TypeChoice unless(int other, int position) {
    return {TypeChoice::SelectUnless, position, other};
}

// clang-format off
constexpr DeviceTypeLine kLines[kDeviceTypes] = {
    //  code temp   buttons type1       type2        shown1 shown2
    {7,    true,  false, select(0),  unless(0, 4), true,  true},   // temperature sensor
    {701,  true,  false, select(2),  unless(0, 4), true,  true},   // humidity sensor
    {702,  false, false, select(0),  keep(),       true,  false},  // digital input
    {703,  false, false, select(3),  keep(),       true,  false},  // outdoor light sensor
    {704,  false, false, select(0),  select(4),    true,  true},   // motion detector
    {705,  false, false, select(3),  select(4),    true,  true},   // multi sensor
    {6,    false, false, select(0),  keep(),       true,  false},  // window contact
    {5,    false, true,  unless(0, 1), unless(0, 1), true, true},  // push-button sensor
    {501,  false, false, keep(),     select(4),    false, true},   // occupancy chair
    {502,  false, false, select(0),  keep(),       true,  false},  // window handle, 2 positions
    {503,  false, false, select(0),  keep(),       true,  false},  // window handle, 3 positions
};

// Each entry pairs a type name with a number and a descriptor text; nvTypeOfDescriptor matches
// that text exactly, character for character.
constexpr NvType kNvTypes[] = {
    {"SNVT_switch", 95, "PID 0:0:0:0:0:0:0:0, Scope 0, Index 95, NVT_CAT_STRUCT, 2 bytes, A=1, B=0, C=0"},
    {"SNVT_setting", 117, "PID 0:0:0:0:0:0:0:0, Scope 0, Index 117, NVT_CAT_STRUCT, 4 bytes, A=1, B=0, C=0"},
    {"SNVT_lev_percent", 81, "PID 0:0:0:0:0:0:0:0, Scope 0, Index 81, NVT_CAT_SIGNED_LONG, 2 bytes, A=5, B=-3, C=0"},
    {"SNVT_scene", 115, "PID 0:0:0:0:0:0:0:0, Scope 0, Index 115, NVT_CAT_STRUCT, 2 bytes, A=1, B=0, C=0"},
    {"SNVT_lux", 79, "PID 0:0:0:0:0:0:0:0, Scope 0, Index 79, NVT_CAT_UNSIGNED_LONG, 2 bytes, A=1, B=0, C=0"},
    {"SNVT_occupancy", 109, "PID 0:0:0:0:0:0:0:0, Scope 0, Index 109, NVT_CAT_ENUM, 1 bytes, A=1, B=0, C=0"},
};
// clang-format on

constexpr std::string_view kFanStageValues[] = {"1", "2", "3", "11", "12", "13"};
// Indexed by the receive-LED list position; position 0 has both bits clear.
constexpr LedBits kLedBits[] = {{false, false}, {true, false}, {false, true}};

}  // namespace

int applyTypeChoice(const TypeChoice& choice, int current) {
    switch (choice.kind) {
        case TypeChoice::Keep:
            return current;
        case TypeChoice::Select:
            return choice.position;
        case TypeChoice::SelectUnless:
            // With unless(0, 4), a current 0 or 4 is kept and a current 2 moves to 4.
            return current == choice.other || current == choice.position ? current
                                                                         : choice.position;
    }
    // Reached only for a kind outside the three cases, and then leaves the list unchanged.
    return current;
}

std::optional<DeviceTypeLine> deviceTypeLine(int position) {
    // kDeviceTypes bounds kLines, so -1 or any position past the last line yields nothing.
    if (position < 0 || position >= kDeviceTypes) return std::nullopt;
    return kLines[position];
}

std::optional<NvType> nvType(std::string_view name) {
    // Exact, case-sensitive name match; the first entry with the name wins.
    for (const NvType& t : kNvTypes)
        if (t.name == name) return t;
    return std::nullopt;
}

// Bounds come from the array size, so positions 0 to 5 map to texts and any other yields nothing.
std::optional<std::string_view> fanStageValue(int position) {
    if (position < 0 || position >= static_cast<int>(std::size(kFanStageValues)))
        return std::nullopt;
    return kFanStageValues[position];
}

std::optional<LedBits> receiveLedBits(int position) {
    if (position < 0 || position >= static_cast<int>(std::size(kLedBits))) return std::nullopt;
    return kLedBits[position];
}

std::optional<int> fanStagePosition(double value) {
    // The values are small whole numbers; anything else has no entry.
    if (!(value >= 0 && value <= 100) || value != static_cast<int>(value)) return std::nullopt;
    // Compared as text, so 11.0 becomes "11" and finds position 3.
    const std::string text = std::to_string(static_cast<int>(value));
    for (int i = 0; i < static_cast<int>(std::size(kFanStageValues)); ++i)
        if (kFanStageValues[i] == text) return i;
    return std::nullopt;
}

std::optional<int> deviceTypePosition(double code) {
    // The double is compared with the int code exactly: 701.0 gives position 1, 701.5 gives
    // nothing.
    for (int i = 0; i < kDeviceTypes; ++i)
        if (kLines[i].code == code) return i;
    return std::nullopt;
}

std::optional<int> receiveLedPosition(bool bit0, bool bit1) {
    // Both bits must match; both bits set has no entry.
    for (int i = 0; i < static_cast<int>(std::size(kLedBits)); ++i)
        if (kLedBits[i].bit0 == bit0 && kLedBits[i].bit1 == bit1) return i;
    return std::nullopt;
}

std::optional<std::string_view> nvTypeOfDescriptor(std::string_view descriptor,
                                                   const std::array<std::string_view, 5>& list) {
    // Walks the caller's five names in order and returns the first whose table descriptor equals
    // the given one; names absent from kNvTypes are skipped.
    for (std::string_view name : list)
        if (auto type = nvType(name); type && type->descriptor == descriptor) return name;
    return std::nullopt;
}

}  // namespace model
