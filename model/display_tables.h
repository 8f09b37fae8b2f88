#pragma once
// The selection lists of the main window that write a value field: the device type of a
// channel with what it shows and which network-variable types it picks, the type descriptors of
// the two multi-output variables, the fan stages and the receive LED. Free of any control; the
// editor applies these tables when a list's selection changes.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace model {

// The type lists of nvoMultiOut_1 (cmb_display(81 + c)) and nvoMultiOut_2 (cmb_display(90 + c)),
// position 0 first: SNVT_lux is offered only for the first, SNVT_occupancy only for the second.
inline constexpr std::array<std::string_view, 5> kNvType1Entries{
    "SNVT_switch", "SNVT_setting", "SNVT_lev_percent", "SNVT_lux", "SNVT_scene"};
inline constexpr std::array<std::string_view, 5> kNvType2Entries{
    "SNVT_switch", "SNVT_setting", "SNVT_lev_percent", "SNVT_scene", "SNVT_occupancy"};

// What a device type does with the selection of a type list.
struct TypeChoice {
    enum Kind { Keep, Select, SelectUnless };
    Kind kind = Keep;
    int position = -1;  // Select: this position; SelectUnless: the one selected
    int other = -1;     // SelectUnless: the first position that is also left as it is
};
// The list position after the choice, from the current one (-1 for no selection).
int applyTypeChoice(const TypeChoice& choice, int current);

// One line of the device-type list cmb_display(72 + c).
struct DeviceTypeLine {
    int code;          // UCPTdeviceType, written into txtnci(23 + 9c)
    bool temperature;  // frm_temp(c) shown
    bool buttons;      // frm_button(c) shown
    TypeChoice type1;  // nvoMultiOut_1 type list
    TypeChoice type2;  // nvoMultiOut_2 type list
    bool type1Shown;   // lblNc(200 + c) and cmb_display(81 + c)
    bool type2Shown;   // lblNc(209 + c) and cmb_display(90 + c)
};
inline constexpr int kDeviceTypes = 11;
// The line of list position 0 to 10; none for any other position.
std::optional<DeviceTypeLine> deviceTypeLine(int position);

// The network-variable types the two lists offer: the standard type index and the descriptor
// text in which the platform formats an SCPTnvType value.
struct NvType {
    std::string_view name;
    int16_t index;
    std::string_view descriptor;
};
// The type of that name, compared exactly; none for any other text.
std::optional<NvType> nvType(std::string_view name);

// The fan-stage list cmb_display(99): its entries and the UCPTfanSpdStages value each writes
// into txtnci(2).
inline constexpr std::array<std::string_view, 6> kFanStageEntries{
    "Auto,0,1", "Auto,0,1,2", "Auto,0,1,2,3", "0,1", "0,1,2", "0,1,2,3"};
std::optional<std::string_view> fanStageValue(int position);

// The receive-LED list cmb_display(100): bits 0 and 1 of UCPTgeneralCP1 by position.
struct LedBits {
    bool bit0;
    bool bit1;
};
std::optional<LedBits> receiveLedBits(int position);

// The inverses for showing a device's values in the lists: the list position of a fan-stage
// value (1, 2, 3, 11, 12, 13), of a device-type code and of the receive-LED bits; none for a
// value the list has no entry for (both LED bits set among them).
std::optional<int> fanStagePosition(double value);
std::optional<int> deviceTypePosition(double code);
std::optional<int> receiveLedPosition(bool bit0, bool bit1);

// The type name of the list (kNvType1Entries or kNvType2Entries) whose descriptor is exactly
// `descriptor`; none when no entry of that list has it.
std::optional<std::string_view> nvTypeOfDescriptor(std::string_view descriptor,
                                                   const std::array<std::string_view, 5>& list);

}  // namespace model
